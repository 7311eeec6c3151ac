#pragma once

#include "platform/db/SchemaProgress.h"

#include <QElapsedTimer>

#include <memory>

class QProgressBar;
class QWidget;

namespace mb {
class Clock;
class Timer;

// While an open brings a database up to date, a small window whose bar moves
// as each change is made. It has no Cancel: the work is one transaction that
// finishes or rolls back whole. It comes up only when the work lasts longer
// than `showAfterMs` on `clock`, so a quick change shows nothing; while it
// works the window is repainted, and no key press or click is taken.
class UpgradeProgress : public db::SchemaProgress {
public:
    static constexpr int kShowAfterMs = 500;

    explicit UpgradeProgress(Clock& clock, int showAfterMs = kShowAfterMs);
    ~UpgradeProgress() override;
    UpgradeProgress(const UpgradeProgress&) = delete;
    UpgradeProgress& operator=(const UpgradeProgress&) = delete;

    void begin(int total) override;
    void step(int done) override;
    void end() override;

private:
    void show();
    void letPaint();

    Clock& clock_;
    const int showAfterMs_;
    std::unique_ptr<Timer> showTimer_;
    std::unique_ptr<QWidget> window_;
    QProgressBar* bar_ = nullptr;
    int total_ = 0;
    int done_ = 0;
    QElapsedTimer sincePaint_;
};

} // namespace mb
