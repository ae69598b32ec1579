#pragma once
#include <deque>
#include <optional>
#include <string>

namespace runtime {

// The error box: one open at a time, others wait their turn. While one is
// open the game windows take no input; timers go on.
class ErrorBoxes {
public:
    static constexpr const char* title = "Pummelnest";

    // Queues the box for an error's text (a full stop added when missing).
    void show(const std::string& errorText);
    bool open() const { return !queue_.empty(); }
    // The text of the open box.
    std::optional<std::string> current() const;
    // OK, Return or Escape: closes the open box.
    void close();
    // Every box shown so far, in order.
    const std::deque<std::string>& history() const { return history_; }

private:
    std::deque<std::string> queue_;
    std::deque<std::string> history_;
};

}  // namespace runtime
