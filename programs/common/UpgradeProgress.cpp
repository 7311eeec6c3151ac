#include "common/UpgradeProgress.h"

#include "platform/clock/Clock.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

namespace mb {

namespace {

// Events are let through at most this often: each pass costs a repaint.
constexpr int kPaintEveryMs = 40;

// Stays until the work is over: closing it would not stop the work.
class UpgradeWindow : public QWidget {
public:
    UpgradeWindow() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

} // namespace

UpgradeProgress::UpgradeProgress(Clock& clock, int showAfterMs) : clock_(clock), showAfterMs_(showAfterMs) {}

UpgradeProgress::~UpgradeProgress() = default;

void UpgradeProgress::begin(int total)
{
    total_ = total;
    done_ = 0;
    sincePaint_.invalidate();
    showTimer_ = clock_.timer([this] { show(); });
    showTimer_->start(showAfterMs_);
}

void UpgradeProgress::step(int done)
{
    done_ = done;
    if (bar_)
        bar_->setValue(done);
    letPaint();
}

void UpgradeProgress::end()
{
    showTimer_.reset();
    bar_ = nullptr;
    window_.reset();
}

void UpgradeProgress::show()
{
    auto window = std::make_unique<UpgradeWindow>();
    window->setObjectName(QStringLiteral("UpgradeProgress"));
    window->setWindowTitle(QStringLiteral("Marrowby"));
    auto* layout = new QVBoxLayout(window.get());
    auto* label = new QLabel(QStringLiteral("Bringing the database up to date…"), window.get());
    label->setObjectName(QStringLiteral("lblUpgrade"));
    layout->addWidget(label);
    bar_ = new QProgressBar(window.get());
    bar_->setObjectName(QStringLiteral("pbUpgrade"));
    bar_->setRange(0, total_);
    bar_->setValue(done_);
    layout->addWidget(bar_);
    window->resize(380, window->sizeHint().height());
    window->show();
    window_ = std::move(window);
}

void UpgradeProgress::letPaint()
{
    // The work runs on this thread: the show timer fires and the window paints
    // only when events are let through. Input stays queued until the work ends.
    if (sincePaint_.isValid() && sincePaint_.elapsed() < kPaintEveryMs)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sincePaint_.start();
}

} // namespace mb
