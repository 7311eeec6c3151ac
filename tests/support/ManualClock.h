#pragma once

#include "platform/clock/Clock.h"

#include <QtGlobal>

#include <memory>

namespace mb::test {

// A clock that stands still until the test moves it. Its timers fire in the
// order they fall due (in the order they were armed when due together), each
// followed by the events it posted, as the event loop would run them.
class ManualClock : public Clock {
public:
    ManualClock();
    ~ManualClock() override;

    std::unique_ptr<Timer> timer(std::function<void()> fired) override;

    // Milliseconds since the clock was made.
    qint64 now() const;
    // Timers armed now.
    int armed() const;

    // Moves the time on by `ms`, firing every timer due by then, those that
    // the firing ones arm included.
    void advance(int ms);
    // Moves the time to the next timer due and fires it; false when none is armed.
    bool fireNext();
    // Fires timers until none is armed; false when some still are after
    // `limitMs` of clock time (a timer that re-arms for ever).
    bool runUntilIdle(int limitMs = 60000);

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace mb::test
