#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace runtime {

class Clock;
class Scheduler;

// A timer delivered on the one thread. Enabling it or changing its interval
// restarts its countdown; a tick that fell due during a block comes once.
class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);
    std::int64_t due() const { return due_; }

    int tag = 0;
    std::function<void()> onTimer;

private:
    friend class Scheduler;
    void restart();
    Scheduler& scheduler_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
    std::int64_t due_ = 0;
};

class Scheduler {
public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}
    Clock& clock() { return clock_; }
    // The enabled timer that is due first, or nullptr.
    Timer* next() const;
    // Marks the timer's next due time; call just before its tick runs.
    void ticking(Timer& t);

private:
    friend class Timer;
    Clock& clock_;
    std::vector<Timer*> timers_;
};

}  // namespace runtime
