/*
 * Turns ending signals into a flag and a callback on an ordinary thread, free of the limits of a
 * signal handler. The constructor blocks the signals, so it has to run before other threads are
 * made, which inherit that mask.
 */
#include "platform/desktop/signal_watch.h"

#include <csignal>

namespace platform {

SignalWatch::SignalWatch() {
    sigemptyset(&signals_);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals_, s);
    pthread_sigmask(SIG_BLOCK, &signals_, &before_);
}

void SignalWatch::start(std::function<void()> wake) {
    wake_ = std::move(wake);
    thread_ = std::thread([this] {
        for (;;) {
            int signal = 0;
            if (sigwait(&signals_, &signal) != 0 || stopping_) return;
            endRequested_ = true;
            if (wake_) wake_();
        }
    });
}

void SignalWatch::stop() {
    if (!thread_.joinable()) return;
    stopping_ = true;
    // This signal only gets sigwait to return; stopping_ is already set, so the loop leaves
    // without noting an end request.
    pthread_kill(thread_.native_handle(), SIGHUP);
    thread_.join();
}

SignalWatch::~SignalWatch() {
    stop();
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace platform
