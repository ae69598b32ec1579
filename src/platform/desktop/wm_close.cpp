/*
 * Gathers the X windows beneath the given SDL windows, then searches the event queue for a close
 * message to one of them. The search doesn't wait when there is none.
 */
#include "platform/desktop/wm_close.h"

#include <array>

#include "platform/desktop/x11_handles.h"

namespace platform {

namespace {

struct Wanted {
    std::array<Window, 4> windows{};
    Atom protocols = None;
    Atom deleteWindow = None;
};

Bool isCloseRequest(Display*, XEvent* e, XPointer arg) {
    const auto& wanted = *reinterpret_cast<const Wanted*>(arg);
    // Other messages, pings among them, also come as WM_PROTOCOLS; the first data item tells them
    // apart.
    if (e->type != ClientMessage || e->xclient.message_type != wanted.protocols || e->xclient.format != 32 ||
        Atom(e->xclient.data.l[0]) != wanted.deleteWindow)
        return False;
    for (Window w : wanted.windows)
        if (w != None && w == e->xclient.window) return True;
    return False;
}

}  // namespace

bool takeCloseRequest(std::initializer_list<SDL_Window*> windows) {
    Wanted wanted;
    Display* display = nullptr;
    std::size_t n = 0;
    for (SDL_Window* w : windows) {
        const auto x = x11Handles(w);
        // Windows without X handles are passed over, as are those after the fourth usable one;
        // unused slots stay None.
        if (n == wanted.windows.size() || !x) continue;
        display = x->display;
        wanted.windows[n++] = x->window;
    }
    if (!display) return false;
    // Xlib keeps the atoms it has looked up: no round trip after the first time
    wanted.protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    wanted.deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XEvent e;
    // Xlib forbids the predicate to call Xlib itself, so the atoms are looked up beforehand and
    // handed over in `wanted`.
    return XCheckIfEvent(display, &e, isCloseRequest, reinterpret_cast<XPointer>(&wanted));
}

}  // namespace platform
