/*
 * Checks timers against two clocks: the system clock, which fires from Qt's event loop, and a
 * manual clock, which fires when a test moves it. Timers come from a clock's timer method with a
 * callback, are armed by start, and fire once unless started again, so repetition is written as a
 * callback that restarts its own timer.
 */
#include "platform/clock/Clock.h"
#include "support/ManualClock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using mb::Timer;
using mb::test::ManualClock;

namespace {

QCoreApplication& app()
{
    // QCoreApplication keeps references to argc and argv, so they are static and live as long as
    // it does. The application is made once on first use, whichever test comes first, and is not
    // deleted.
    static int argc = 1;
    static char name[] = "test_clock";
    static char* argv[] = {name, nullptr};
    static auto* a = new QCoreApplication(argc, argv);
    return *a;
}

} // namespace

TEST(SystemClock, ATimerFiresOnceFromTheEventLoopUnlessStoppedOrGone)
{
    app();
    int fired = 0;
    std::unique_ptr<Timer> t = mb::systemClock().timer([&] { ++fired; });
    EXPECT_FALSE(t->isActive());
    t->start(0);
    EXPECT_TRUE(t->isActive());
    EXPECT_EQ(fired, 0) << "only from the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t->isActive()) << "one shot";
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);

    t->start(0);
    t->stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1) << "stopped";

    t->start(150);
    EXPECT_EQ(t->interval(), 150);
    t->start(-5);
    EXPECT_EQ(t->interval(), 0) << "a negative delay is none";
    t.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1) << "gone";
}

TEST(ManualClock, TimersFireInTheOrderTheyFallDueOnlyWhenTheClockMoves)
{
    ManualClock clock;
    std::vector<int> fired;
    auto a = clock.timer([&] { fired.push_back(1); });
    auto b = clock.timer([&] { fired.push_back(2); });
    auto c = clock.timer([&] { fired.push_back(3); });
    a->start(150);
    b->start(50);
    c->start(50); // due with b, armed after it
    EXPECT_EQ(clock.armed(), 3);
    clock.advance(49);
    EXPECT_TRUE(fired.empty());
    clock.advance(1);
    EXPECT_EQ(fired, (std::vector<int>{2, 3}));
    EXPECT_EQ(clock.now(), 50);

    // A restart moves the timer; a stop or a destroyed timer fires never.
    a->start(150);
    b->start(10);
    b->stop();
    c->start(20);
    c.reset();
    // The restart at 50 moved a from 150 to 200. Going on to 249 passes that time and fires it
    // once; b was stopped and c destroyed.
    clock.advance(199);
    EXPECT_EQ(fired, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(clock.now(), 249);
    EXPECT_FALSE(a->isActive());
    EXPECT_EQ(a->interval(), 150);
    EXPECT_EQ(clock.armed(), 0);
}

TEST(ManualClock, TimersArmedByAFiringTimerFireWhenTheirTimeComes)
{
    ManualClock clock;
    std::vector<qint64> at;
    std::unique_ptr<Timer> chain;
    chain = clock.timer([&] {
        at.push_back(clock.now());
        if (at.size() < 3)
            chain->start(150);
    });
    chain->start(50);
    clock.advance(300);
    EXPECT_EQ(at, (std::vector<qint64>{50, 200})) << "the third is due at 350";
    // Jumps to the due time of the next timer, here from 300 to 350, and gives false when none is
    // armed.
    EXPECT_TRUE(clock.fireNext());
    EXPECT_EQ(at.back(), 350);
    EXPECT_FALSE(clock.fireNext()) << "nothing left";

    // A timer that destroys itself as it fires.
    std::unique_ptr<Timer> once;
    bool ran = false;
    once = clock.timer([&] {
        // Destroys the timer whose callback is running; the line after it still uses the closure,
        // so the clock has to keep the callback alive until it returns.
        once.reset();
        ran = true;
    });
    once->start(0);
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_TRUE(ran);
    EXPECT_EQ(once, nullptr);
}

TEST(ManualClock, RunningUntilIdleStopsAtATimerThatNeverEnds)
{
    ManualClock clock;
    int fired = 0;
    std::unique_ptr<Timer> endless;
    endless = clock.timer([&] {
        ++fired;
        endless->start(100);
    });
    endless->start(100);
    // The limit is in clock time: firings at 100, 200 and so on up to 1000 make ten, with the next
    // one still armed.
    EXPECT_FALSE(clock.runUntilIdle(1000));
    EXPECT_EQ(fired, 10);
    EXPECT_TRUE(endless->isActive());
    endless->stop();
    EXPECT_TRUE(clock.runUntilIdle());

    // Posted work runs between timers, as the event loop would run it.
    app();
    bool posted = false;
    auto poster = clock.timer([&] {
        // Queued, so it runs when the event loop is served and not inside this callback. Both
        // timers are due at 10, and the reader checks that the queue was served between them.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { posted = true; }, Qt::QueuedConnection);
    });
    auto reader = clock.timer([&] { EXPECT_TRUE(posted) << "before the next timer"; });
    poster->start(10);
    reader->start(10);
    clock.advance(10);
    EXPECT_TRUE(posted);

    // A timer that outlives its clock does nothing.
    auto orphan = std::make_unique<ManualClock>();
    std::unique_ptr<Timer> t = orphan->timer([] { ADD_FAILURE() << "fired without a clock"; });
    orphan.reset();
    t->start(0);
    EXPECT_FALSE(t->isActive());
}
