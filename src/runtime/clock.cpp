/*
 * Derives game time from the steady clock: the microseconds since start_, scaled by rate_. pause()
 * freezes the end of that span and resume() moves start_ forward by the pause, so now() goes on
 * without a jump. sleep() hands over to waitUntil where it is set and otherwise blocks the thread.
 */
#include "runtime/clock.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace runtime {

RealClock::RealClock(double rate) : rate_(rate > 0 ? rate : 1), start_(std::chrono::steady_clock::now()) {}

std::int64_t RealClock::now() const {
    const auto until = pausedAt_.value_or(std::chrono::steady_clock::now());
    const auto real = std::chrono::duration_cast<std::chrono::microseconds>(until - start_).count();
    if (rate_ == 1) return real / 1000;
    return std::int64_t(std::floor(double(real) * rate_ / 1000.0));
}

std::int64_t RealClock::realMs(std::int64_t clockMs) const {
    if (rate_ == 1 || clockMs <= 0) return clockMs;
    // Rounded up so that a wait doesn't end early: at rate 3, 10 clock milliseconds take 4 real
    // ones.
    return std::int64_t(std::ceil(double(clockMs) / rate_));
}

double RealClock::rateFromEnvironment() {
    const char* text = std::getenv("PUMMELNEST_CLOCK_RATE");
    if (!text || !*text) return 1;
    char* end = nullptr;
    const double rate = std::strtod(text, &end);
    // The range test is negated so that NaN, which fails every comparison, also gives 1.
    if (*end != '\0' || !(rate >= 0.1 && rate <= 1000)) return 1;
    return rate;
}

void RealClock::pause() {
    if (!pausedAt_) pausedAt_ = std::chrono::steady_clock::now();
}

void RealClock::resume() {
    if (!pausedAt_) return;
    // the time away is taken out, as if it had never passed
    start_ += std::chrono::steady_clock::now() - *pausedAt_;
    pausedAt_.reset();
}

void RealClock::sleep(std::int64_t ms) {
    if (ms <= 0) return;
    if (waitUntil)
        waitUntil(now() + ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(realMs(ms)));
}

std::uint32_t RealClock::msSinceMidnightUtc() const {
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    return std::uint32_t(sinceEpoch.count() % 86'400'000);
}

}  // namespace runtime
