#pragma once
#include <string_view>

namespace app {

// A timer of the game window, declared by the game that runs it; created
// stopped, in the order declared.
struct TimerRow {
    std::string_view name;
    int intervalMs;
};

}  // namespace app
