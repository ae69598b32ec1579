#pragma once
#include <optional>
#include <string>

#include "ui/geometry.h"

namespace platform {

// What the video system found when it started.
struct ScreenFacts {
    std::string driver;             // the video driver in use
    bool driverAsked = false;       // named by the person through SDL_VIDEODRIVER
    std::string display;            // $DISPLAY, empty when unset
    std::string waylandDisplay;     // $WAYLAND_DISPLAY, empty when unset
    std::optional<ui::Point> size;  // the desktop's size, when it could be read
};

// Why the game can't be shown to a person with these facts, in words for
// that person; nothing when it can. `needed` is the game window's size.
std::optional<std::string> screenProblem(const ScreenFacts& facts, ui::Point needed);

}  // namespace platform
