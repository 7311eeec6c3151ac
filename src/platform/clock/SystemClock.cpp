/*
 * Runs Clock's timers on QTimer, so a callback fires only while the thread that made the timer
 * runs a Qt event loop.
 */
#include "platform/clock/Clock.h"

#include <QTimer>

namespace mb {

namespace {

class QtTimer : public Timer {
public:
    explicit QtTimer(std::function<void()> fired)
    {
        timer_.setSingleShot(true);
        // The timer is also the connection's context, so destroying it drops `fired` too.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(fired));
    }

    // A negative delay counts as none: start(-5) runs as start(0).
    void start(int ms) override { timer_.start(ms < 0 ? 0 : ms); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    int interval() const override { return timer_.interval(); }

private:
    QTimer timer_;
};

class QtClock : public Clock {
public:
    std::unique_ptr<Timer> timer(std::function<void()> fired) override
    {
        return std::make_unique<QtTimer>(std::move(fired));
    }
};

} // namespace

Clock& systemClock()
{
    static QtClock clock;
    return clock;
}

} // namespace mb
