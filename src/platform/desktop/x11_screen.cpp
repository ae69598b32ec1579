/*
 * Follows the root window over SDL's own X connection to learn of a new screen size, and can
 * stretch a window over it. Where the constructor finds no X window, display_ stays null and the
 * methods do nothing.
 */
#include "platform/desktop/x11_screen.h"

#include "platform/desktop/x11_handles.h"

namespace platform {

X11Screen::X11Screen(SDL_Window* window) {
    const auto x = x11Handles(window);
    XWindowAttributes a;
    if (!x || !XGetWindowAttributes(x->display, x->window, &a)) return;
    display_ = x->display;
    root_ = a.root;
    listen();
}

void X11Screen::listen() const {
    if (!display_) return;
    auto* d = static_cast<Display*>(display_);
    XWindowAttributes root;
    // XSelectInput replaces this connection's whole mask for the window, so the events already
    // asked for are kept in it.
    if (XGetWindowAttributes(d, root_, &root) && !(root.your_event_mask & StructureNotifyMask))
        XSelectInput(d, root_, root.your_event_mask | StructureNotifyMask);
}

std::optional<ui::Point> X11Screen::resized(const SDL_Event& ev) const {
    const XEvent* x = display_ ? x11Event(ev) : nullptr;
    // Ordinary windows send ConfigureNotify too; only the root's carries the screen's size.
    if (!x || x->type != ConfigureNotify || x->xconfigure.window != root_) return std::nullopt;
    return ui::Point{x->xconfigure.width, x->xconfigure.height};
}

void X11Screen::cover(SDL_Window* window, ui::Point size) const {
    const auto x = x11Handles(window);
    if (!display_ || !x) return;
    XMoveResizeWindow(static_cast<Display*>(display_), x->window, 0, 0, unsigned(size.x), unsigned(size.y));
    XFlush(static_cast<Display*>(display_));
}

}  // namespace platform
