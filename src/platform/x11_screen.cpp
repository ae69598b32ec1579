/*
 * Reports size changes of the X11 root window and moves a window to the top left corner at a given
 * size. The constructor stores the display and root only where SDL runs on X11, and the other
 * methods test display_ before they touch X11. resized() relies on the event selection that
 * listen() makes.
 */
#include "platform/x11_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

X11Screen::X11Screen(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version first and fails without it.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* d = info.info.x11.display;
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, info.info.x11.window, &a)) return;
    display_ = d;
    root_ = a.root;
    listen();
}

void X11Screen::listen() const {
    if (!display_) return;
    auto* d = static_cast<Display*>(display_);
    XWindowAttributes root;
    // XSelectInput replaces this client's whole mask, so the bits already selected are passed
    // along with the new one.
    if (XGetWindowAttributes(d, root_, &root) && !(root.your_event_mask & StructureNotifyMask))
        XSelectInput(d, root_, root.your_event_mask | StructureNotifyMask);
}

std::optional<ui::Point> X11Screen::resized(const SDL_Event& ev) const {
    if (!display_ || ev.type != SDL_SYSWMEVENT || !ev.syswm.msg || ev.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& x = ev.syswm.msg->msg.x11.event;
    // Other windows send ConfigureNotify too; only the root's carries the screen's size.
    if (x.type != ConfigureNotify || x.xconfigure.window != root_) return std::nullopt;
    return ui::Point{x.xconfigure.width, x.xconfigure.height};
}

void X11Screen::cover(SDL_Window* window, ui::Point size) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!display_ || !window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XMoveResizeWindow(static_cast<Display*>(display_), info.info.x11.window, 0, 0, unsigned(size.x), unsigned(size.y));
    // Xlib buffers requests; the flush sends this one now.
    XFlush(static_cast<Display*>(display_));
}

}  // namespace platform
