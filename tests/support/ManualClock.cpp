/*
 * Timers list themselves in a state shared with the clock, and the clock moves time by picking the
 * armed timer due first, setting the time to its due moment and firing it. The list holds plain
 * pointers, which stay valid because each timer takes itself out when destroyed. Timers hold the
 * state weakly, so one that outlives the clock can still be started or destroyed, to no effect.
 */
#include "support/ManualClock.h"

#include <QCoreApplication>

#include <limits>
#include <vector>

namespace mb::test {

namespace {

class ManualTimer;

// What runs between two timers: the events the first one posted, deferred
// deletes among them.
void runPostedEvents()
{
    if (!QCoreApplication::instance())
        return;
    // processEvents() does not run deferred deletes by itself, so they are sent explicitly, ahead
    // of the other posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

struct ManualClock::State {
    qint64 now = 0;
    quint64 nextOrder = 0;
    std::vector<ManualTimer*> timers;

    // The armed timer that falls due first; null when none is armed.
    ManualTimer* due() const;
};

namespace {

class ManualTimer : public Timer {
public:
    ManualTimer(std::weak_ptr<ManualClock::State> clock, std::function<void()> fired)
        : clock_(std::move(clock)), fired_(std::move(fired))
    {
        if (auto c = clock_.lock())
            c->timers.push_back(this);
    }
    ~ManualTimer() override
    {
        if (auto c = clock_.lock())
            std::erase(c->timers, this);
    }

    void start(int ms) override
    {
        auto c = clock_.lock();
        if (!c)
            return;
        interval_ = ms < 0 ? 0 : ms;
        due_ = c->now + interval_;
        // Breaks ties in State::due(): a timer armed at 0 for 100 ms fires before one armed at 40
        // for 60 ms, though both fall due at 100. Starting an armed timer again gives it a new
        // place behind the others.
        order_ = c->nextOrder++;
        active_ = true;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    int interval() const override { return interval_; }

    qint64 due() const { return due_; }
    quint64 order() const { return order_; }
    void fire()
    {
        // Cleared before the action runs, so that an action which starts this timer again leaves
        // it armed.
        active_ = false;
        // A copy: the action may destroy its own timer.
        const std::function<void()> fired = fired_;
        fired();
    }

private:
    std::weak_ptr<ManualClock::State> clock_;
    std::function<void()> fired_;
    int interval_ = 0;
    qint64 due_ = 0;
    quint64 order_ = 0;
    bool active_ = false;
};

} // namespace

ManualTimer* ManualClock::State::due() const
{
    ManualTimer* first = nullptr;
    for (ManualTimer* t : timers)
        if (t->isActive() &&
            (!first || t->due() < first->due() || (t->due() == first->due() && t->order() < first->order())))
            first = t;
    return first;
}

ManualClock::ManualClock() : state_(std::make_shared<State>()) {}

ManualClock::~ManualClock() = default;

std::unique_ptr<Timer> ManualClock::timer(std::function<void()> fired)
{
    return std::make_unique<ManualTimer>(state_, std::move(fired));
}

qint64 ManualClock::now() const
{
    return state_->now;
}

int ManualClock::armed() const
{
    int n = 0;
    for (const ManualTimer* t : state_->timers)
        n += t->isActive() ? 1 : 0;
    return n;
}

void ManualClock::advance(int ms)
{
    const qint64 until = state_->now + std::max(0, ms);
    // The next timer is looked up afresh after each firing, since actions arm, stop and destroy
    // timers. With advance(100) from 0, a timer that re-arms itself for 30 ms fires at 30, 60 and
    // 90, and the time ends at 100.
    while (ManualTimer* t = state_->due()) {
        if (t->due() > until)
            break;
        state_->now = t->due();
        t->fire();
        runPostedEvents();
    }
    state_->now = until;
}

bool ManualClock::fireNext()
{
    ManualTimer* t = state_->due();
    if (!t)
        return false;
    state_->now = std::max(state_->now, t->due());
    t->fire();
    runPostedEvents();
    return true;
}

bool ManualClock::runUntilIdle(int limitMs)
{
    const qint64 until = state_->now + std::max(0, limitMs);
    while (ManualTimer* t = state_->due()) {
        // A timer due exactly at the limit still fires. On false the time stays at the last timer
        // fired and is not moved on to the limit.
        if (t->due() > until)
            return false;
        fireNext();
    }
    return true;
}

} // namespace mb::test
