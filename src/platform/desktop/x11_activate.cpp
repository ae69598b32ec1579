#include "platform/desktop/x11_activate.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct Found {
    Window window;
    long area;
};

// A window that went while we looked is no reason to end.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The first 32-bit item of a window's property of that type, if it has one.
std::optional<long> firstItem(Display* d, Window w, const char* property, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    std::optional<long> item;
    if (XGetWindowProperty(d, w, XInternAtom(d, property, False), 0, 1, False, type, &actual, &format, &items, &left, &data) == Success &&
        items >= 1 && format == 32)
        item = reinterpret_cast<long*>(data)[0];
    if (data) XFree(data);
    return item;
}

// Minimised by a window manager: unmapped, with the state it keeps for it.
bool iconified(Display* d, Window w) { return firstItem(d, w, "WM_STATE", XInternAtom(d, "WM_STATE", False)) == IconicState; }

bool isGameWindow(Display* d, Window w) {
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return false;
    const bool ours = hint.res_class && std::strcmp(hint.res_class, "pummelnest") == 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return ours;
}

// The game's windows among the root's children and, where a window manager
// framed them, their children.
void collect(Display* d, Window parent, int depth, std::vector<Found>& out) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a)) continue;
        // windows the game keeps hidden (the game window during the intro) stay so
        if (isGameWindow(d, children[i])) {
            if (a.map_state == IsViewable || iconified(d, children[i])) out.push_back({children[i], long(a.width) * a.height});
        }
        else if (depth > 0)
            collect(d, children[i], depth - 1, out);
    }
    if (children) XFree(children);
}

// Asks a window manager to show and focus the window (de-iconifying it),
// as a task bar does; without one, maps and raises it directly.
void activate(Display* d, Window root, Window w, bool managed) {
    if (managed) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2;  // from a pager or task bar: honoured without questions
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    }
    XMapRaised(d, w);
}

bool windowManagerRuns(Display* d, Window root) { return firstItem(d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).has_value(); }

}  // namespace

bool activateRunningGame() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const auto before = XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(d);
    std::vector<Found> windows;
    collect(d, root, 2, windows);
    // the splash first, behind; the game window over it; a box last, on top
    std::sort(windows.begin(), windows.end(), [](const Found& a, const Found& b) { return a.area > b.area; });
    const bool managed = windowManagerRuns(d, root);
    for (const Found& f : windows) activate(d, root, f.window, managed);
    // a window manager gives the keyboard to the window it activates
    if (!managed && !windows.empty()) XSetInputFocus(d, windows[std::min<std::size_t>(1, windows.size() - 1)].window, RevertToParent, CurrentTime);
    XSync(d, False);
    XSetErrorHandler(before);
    XCloseDisplay(d);
    return !windows.empty();
}

}  // namespace platform
