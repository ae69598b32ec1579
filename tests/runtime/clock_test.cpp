#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/clock.h"

namespace PN_TEST_FILE {

// The loops hand every wait to the machine in real milliseconds: a faster
// clock waits a fraction, rounded up so that a wait never ends before its time.
TEST(RealClockRate, WaitsInRealTimeAreTheClocksDividedByTheRate) {
    struct Case {
        double rate;
        std::int64_t clockMs, realMs;
    };
    for (const Case& c : {Case{1, 125, 125}, Case{1, 0, 0}, Case{10, 125, 13}, Case{10, 3000, 300}, Case{10, 1, 1},
                          Case{10, 0, 0}, Case{10, -5, -5}, Case{2.5, 100, 40}, Case{0.5, 100, 200}}) {
        const runtime::RealClock clock(c.rate);
        EXPECT_EQ(clock.realMs(c.clockMs), c.realMs) << "rate " << c.rate << ", " << c.clockMs << " ms";
    }
    EXPECT_EQ(runtime::VirtualClock().realMs(700), 700);
}

TEST(RealClockRate, TheSettingTakesOnlyASensibleNumber) {
    struct Case {
        const char* text;
        double rate;
    };
    for (const Case& c : {Case{nullptr, 1}, Case{"", 1}, Case{"10", 10}, Case{"2.5", 2.5}, Case{"0.1", 0.1}, Case{"1000", 1000},
                          Case{"0", 1}, Case{"-3", 1}, Case{"1001", 1}, Case{"10x", 1}, Case{"fast", 1}, Case{"nan", 1}}) {
        if (c.text)
            setenv("PUMMELNEST_CLOCK_RATE", c.text, 1);
        else
            unsetenv("PUMMELNEST_CLOCK_RATE");
        EXPECT_EQ(runtime::RealClock::rateFromEnvironment(), c.rate) << (c.text ? c.text : "(not set)");
    }
    unsetenv("PUMMELNEST_CLOCK_RATE");
}

// A rate that can't be is the plain clock, not a clock that stands still.
TEST(RealClockRate, AClockAtRateOneIsThePlainClock) {
    const runtime::RealClock plain;
    EXPECT_EQ(plain.rate(), 1);
    EXPECT_EQ(plain.realMs(123), 123);
    EXPECT_EQ(runtime::RealClock(0).rate(), 1);
    EXPECT_EQ(runtime::RealClock(-2).rate(), 1);
}

}  // namespace PN_TEST_FILE
