#pragma once
#include <pthread.h>

#include <atomic>
#include <functional>
#include <thread>

namespace platform {

// The signals that ask the program to end: SIGTERM (a polite kill, a
// shutdown), SIGINT (Ctrl-C) and SIGHUP (a closed terminal, a logout). They
// are blocked in every thread made after this object, and one thread of its
// own waits for them, notes them and wakes the loop, which then saves and
// ends the program in order.
class SignalWatch {
public:
    SignalWatch();
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // Starts waiting; `wake` is called from the watching thread after each signal.
    void start(std::function<void()> wake);
    // Stops waiting; signals that come later stay pending until the end.
    void stop();
    bool endRequested() const { return endRequested_.load(); }

private:
    sigset_t signals_{};
    sigset_t before_{};
    std::atomic<bool> endRequested_{false};
    std::atomic<bool> stopping_{false};
    std::function<void()> wake_;
    std::thread thread_;
};

}  // namespace platform
