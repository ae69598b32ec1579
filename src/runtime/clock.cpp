#include "runtime/clock.h"

#include <thread>

namespace runtime {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t RealClock::now() const {
    const auto until = pausedAt_.value_or(std::chrono::steady_clock::now());
    return std::chrono::duration_cast<std::chrono::milliseconds>(until - start_).count();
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
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::uint32_t RealClock::msSinceMidnightUtc() const {
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    return std::uint32_t(sinceEpoch.count() % 86'400'000);
}

}  // namespace runtime
