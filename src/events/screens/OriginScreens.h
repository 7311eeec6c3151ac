#pragma once

#include "events/Origins.h"
#include "events/screens/OriginsContract.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb::events {

// ZK641S02 "Working with Specimen Origins": adds one origin, or changes or
// deletes the one it was opened on; each action writes and closes at once.
class OriginScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(OriginsContract::name);

    OriginScreen(ScreenContext& context, const OriginsContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    bool refused(OriginRefusal r);
    void add();
    void change();
    void remove();
    int calculate();
    void finish(OriginsContract::Result::Picked picked, int code = 0);

    std::optional<Origin> origin_; // the row changed or deleted
    QLineEdit* description_ = nullptr;
    QCheckBox* seed_ = nullptr;
    QLineEdit* count_ = nullptr;
};

// ZK641S03: the specimens that use one origin.
class OriginUsageScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(OriginUsageContract::name);

    OriginUsageScreen(ScreenContext& context, const OriginUsageContract::Args& args,
                      QWidget* parent = nullptr);
    static ScreenFactory factory();
};

} // namespace mb::events
