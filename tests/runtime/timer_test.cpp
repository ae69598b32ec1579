/*
 * Checks when timers tick, using a clock that moves only when a test or a handler moves it. A
 * helper jumps from one due time to the next and drains the loop at each stop, so the recorded
 * times are exact.
 */
#include <gtest/gtest.h>

#include "runtime/event_loop.h"

namespace PN_TEST_FILE {

// Runs the loop on a virtual clock up to `until`, like the game's loop does.
void runUntil(runtime::EventLoop& loop, runtime::VirtualClock& clock, std::int64_t until) {
    for (;;) {
        while (loop.dispatchOne()) {
        }
        auto due = loop.nextDue();
        // A handler that sleeps can carry the clock past the end, so the limit is the later of the
        // two times.
        if (!due || *due > std::max(until, clock.now())) break;
        // The clock is only ever moved forward here.
        if (*due > clock.now()) clock.set(*due);
    }
    if (clock.now() < until) clock.set(until);
}

struct TimerTest : ::testing::Test {
    runtime::VirtualClock clock;
    runtime::EventLoop loop{clock};
    std::vector<std::int64_t> ticks;
};

TEST_F(TimerTest, TicksEveryIntervalFromWhenItWasEnabled) {
    runtime::Timer t(loop.scheduler(), "T", 100, false);
    t.onTimer = [&] { ticks.push_back(clock.now()); };
    clock.set(30);
    t.setEnabled(true);
    runUntil(loop, clock, 350);
    // Enabled at 30, the timer counts from there: 130, not 100.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{130, 230, 330}));
}

TEST_F(TimerTest, ATickMissedDuringABlockComesOnceAfterwards) {
    runtime::Timer t(loop.scheduler(), "T", 100, true);
    int n = 0;
    t.onTimer = [&] {
        ticks.push_back(clock.now());
        // The sleep moves the clock inside the handler, so the due times 200 to 500 pass while
        // nothing can be dispatched.
        if (++n == 1) clock.sleep(450);  // a sound waited for
    };
    runUntil(loop, clock, 700);
    // blocked from 100 to 550: one tick at 550, then every 100 ms from there
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 550, 650}));
}

TEST_F(TimerTest, TicksHandledLateKeepTheBeat) {
    runtime::Timer t(loop.scheduler(), "T", 100, true);
    t.onTimer = [&] { ticks.push_back(clock.now()); };
    // the loop wakes up 7 ms after each due time
    while (ticks.size() < 4) {
        // The next due time follows from the last due time, not from the late tick: 100 is handled
        // at 107 and the next is due at 200. Counting from the tick would give 214 instead of 207.
        clock.set(*loop.nextDue() + 7);
        while (loop.dispatchOne()) {
        }
    }
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{107, 207, 307, 407}));
}

TEST_F(TimerTest, EnablingOrChangingTheIntervalRestartsTheCountdown) {
    runtime::Timer t(loop.scheduler(), "T", 1000, true);
    t.onTimer = [&] { ticks.push_back(clock.now()); };
    clock.set(900);
    t.setInterval(2000);  // restarts: due at 2900, not 1000
    runUntil(loop, clock, 3000);
    // This drops the countdown begun at 2900, which would have ended at 4900.
    t.setEnabled(false);
    clock.set(3500);
    t.setEnabled(true);  // due at 5500
    runUntil(loop, clock, 6000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{2900, 5500}));
}

TEST_F(TimerTest, SettingTheSameIntervalOrEnablingAnEnabledTimerChangesNothing) {
    runtime::Timer t(loop.scheduler(), "T", 500, true);
    t.onTimer = [&] { ticks.push_back(clock.now()); };
    clock.set(400);
    t.setInterval(500);
    t.setEnabled(true);
    // A restart at 400 would move the tick to 900, past the end of this run.
    runUntil(loop, clock, 600);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{500}));
}

TEST_F(TimerTest, ATimerThatDisablesItselfTicksOnce) {
    runtime::Timer t(loop.scheduler(), "T", 1000, true);
    t.onTimer = [&] {
        t.setEnabled(false);
        ticks.push_back(clock.now());
    };
    runUntil(loop, clock, 5000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000}));
}

}  // namespace PN_TEST_FILE
