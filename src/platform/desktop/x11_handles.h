#pragma once
#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

namespace platform {

// The X connection and window beneath an SDL window.
struct X11Handles {
    Display* display;
    ::Window window;
};

// Nothing where SDL doesn't run on X11 (or there is no window).
std::optional<X11Handles> x11Handles(SDL_Window* window);

// The X event an SDL event passes on, or nullptr.
const XEvent* x11Event(const SDL_Event& ev);

}  // namespace platform
