#include "runtime/timer.h"

#include <algorithm>

#include "runtime/clock.h"

namespace runtime {

Timer::Timer(Scheduler& scheduler, std::string name, int intervalMs, bool enabled)
    : scheduler_(scheduler), name_(std::move(name)), interval_(intervalMs) {
    scheduler_.timers_.push_back(this);
    setEnabled(enabled);
}

Timer::~Timer() {
    auto& list = scheduler_.timers_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Timer::restart() { due_ = scheduler_.clock().now() + interval_; }

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) restart();
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_) restart();
}

Timer* Scheduler::next() const {
    Timer* best = nullptr;
    for (Timer* t : timers_)
        if (t->enabled_ && t->interval_ > 0 && (!best || t->due_ < best->due_)) best = t;
    return best;
}

// A tick handled a little late keeps the timer's beat, so that late wake-ups
// do not add up; after a block that swallowed a whole interval the next tick
// counts from now, so the missed ones never come as a burst.
void Scheduler::ticking(Timer& t) {
    const std::int64_t now = clock_.now();
    const std::int64_t onBeat = t.due_ + t.interval_;
    t.due_ = onBeat > now ? onBeat : now + t.interval_;
}

}  // namespace runtime
