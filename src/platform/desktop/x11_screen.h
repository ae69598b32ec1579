#pragma once
#include <optional>

#include "ui/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// Tells when the screen changes its size (another resolution, a monitor
// turned or unplugged): the root window's ConfigureNotify, which comes with
// or without a window manager. Relies on X11Watch passing X's own events on.
// Inert off X11.
class X11Screen {
public:
    explicit X11Screen(SDL_Window* window);

    // Asks X for the root window's changes, beside what this connection
    // already asks of it. Again after SDL made a window: SDL asks anew then,
    // for its own needs only.
    void listen() const;

    // The screen's new size, when the event tells one.
    std::optional<ui::Point> resized(const SDL_Event& ev) const;
    // Lays the window over the whole screen, where no window manager does.
    void cover(SDL_Window* window, ui::Point size) const;

private:
    void* display_ = nullptr;
    unsigned long root_ = 0;
};

}  // namespace platform
