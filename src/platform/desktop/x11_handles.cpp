/*
 * Reaches the Xlib objects beneath SDL's windows and events, checking for the X11 subsystem before
 * reading the union's X11 member.
 */
#include "platform/desktop/x11_handles.h"

namespace platform {

std::optional<X11Handles> x11Handles(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it is set before the call.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Handles{info.info.x11.display, info.info.x11.window};
}

// The result points into the SDL event's message and is good only as long as that message.
const XEvent* x11Event(const SDL_Event& ev) {
    if (ev.type != SDL_SYSWMEVENT || !ev.syswm.msg || ev.syswm.msg->subsystem != SDL_SYSWM_X11) return nullptr;
    return &ev.syswm.msg->msg.x11.event;
}

}  // namespace platform
