#pragma once

#include <functional>
#include <memory>

namespace mb {

// A one-shot timer of a Clock. start() (re)arms it to fire `ms` from now;
// it fires once, on the thread that made it, unless stopped first.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // The delay of the last start(), in milliseconds.
    virtual int interval() const = 0;
};

// Where the timers that drive behaviour come from: the system clock in the
// programs, a clock the test steps in tests, so no test waits for wall time.
class Clock {
public:
    virtual ~Clock() = default;
    // A stopped timer that runs `fired` each time it goes off. The timer
    // belongs to the caller; destroying it stops it.
    virtual std::unique_ptr<Timer> timer(std::function<void()> fired) = 0;
};

// The clock of the running program, over Qt's timers.
Clock& systemClock();

} // namespace mb
