#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace runtime {

// Time in milliseconds. The real clock sleeps; the virtual clock jumps.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now() const = 0;
    // Blocks the one thread for `ms` milliseconds.
    virtual void sleep(std::int64_t ms) = 0;
    // Milliseconds since midnight of the system's UTC clock: the seed.
    virtual std::uint32_t msSinceMidnightUtc() const = 0;
    // The real milliseconds (rounded up) in which this clock advances by
    // `clockMs`: where a loop hands a wait to the machine, it asks here.
    virtual std::int64_t realMs(std::int64_t clockMs) const { return clockMs; }
};

// The real clock may run faster than the wall clock: `rate` game
// milliseconds pass in each real one. Only the tests of the real program use
// that (PUMMELNEST_CLOCK_RATE), to play the game's pace out in less time.
class RealClock : public Clock {
public:
    explicit RealClock(double rate = 1);
    std::int64_t now() const override;
    void sleep(std::int64_t ms) override;
    std::uint32_t msSinceMidnightUtc() const override;
    std::int64_t realMs(std::int64_t clockMs) const override;
    double rate() const { return rate_; }

    // The rate PUMMELNEST_CLOCK_RATE asks for (a number from 0.1 to 1000),
    // or 1 where it is not set or makes no sense.
    static double rateFromEnvironment();

    // Where the machine's own loop takes over a sleep: it waits until the
    // given time, or less where the program must end meanwhile.
    std::function<void(std::int64_t until)> waitUntil;

    // Time stands still from pause() to resume() (a page put in the
    // background): the timers and a sound waited for go on from where they
    // were, without a burst of missed ticks. Calls in a row count once.
    void pause();
    void resume();
    bool paused() const { return pausedAt_.has_value(); }

private:
    double rate_;
    std::chrono::steady_clock::time_point start_;
    std::optional<std::chrono::steady_clock::time_point> pausedAt_;
};

class VirtualClock : public Clock {
public:
    // `midnightOffset`: what msSinceMidnightUtc() says at time 0.
    explicit VirtualClock(std::uint32_t midnightOffset = 36'000'000) : midnightOffset_(midnightOffset) {}
    std::int64_t now() const override { return now_; }
    void sleep(std::int64_t ms) override {
        if (ms > 0) now_ += ms;
    }
    std::uint32_t msSinceMidnightUtc() const override {
        return std::uint32_t((midnightOffset_ + now_) % 86'400'000);
    }
    void set(std::int64_t t) { now_ = t; }

private:
    std::int64_t now_ = 0;
    std::int64_t midnightOffset_;
};

}  // namespace runtime
