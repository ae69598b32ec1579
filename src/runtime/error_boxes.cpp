/*
 * Queues error texts, the front one being the open box, and keeps a history that close() leaves
 * alone.
 */
#include "runtime/error_boxes.h"

#include "runtime/error.h"

namespace runtime {

void ErrorBoxes::show(const std::string& errorText) {
    std::string text = errorBoxText(errorText);
    queue_.push_back(text);
    history_.push_back(text);
}

std::optional<std::string> ErrorBoxes::current() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front();
}

void ErrorBoxes::close() {
    // Closing with no box open does nothing.
    if (!queue_.empty()) queue_.pop_front();
}

}  // namespace runtime
