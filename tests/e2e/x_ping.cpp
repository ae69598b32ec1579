// Asks a window whether its program is at its event loop: sends the window
// manager's ping (_NET_WM_PING) and waits for the answer, which the program
// gives only while its loop runs, not while a handler or a sound it waits
// for holds it.
// Usage: x_ping WINDOW TIMEOUT_MS
// Exit status: 0 answered in time, 1 no answer in time, 2 no display or bad use.
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// a window that is gone can't answer
int windowGone(Display*, XErrorEvent*) { std::exit(2); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: x_ping WINDOW TIMEOUT_MS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_ping: no display\n");
        return 2;
    }
    XSetErrorHandler(windowGone);
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atol(argv[2]));
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // the answer is sent to the root window
    XSelectInput(display, root, SubstructureNotifyMask);
    // a token of our own tells our answer from a window manager's
    const long token = long(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);

    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(ping);
    e.xclient.data.l[1] = token;
    e.xclient.data.l[2] = long(window);
    XSendEvent(display, window, False, NoEventMask, &e);
    XFlush(display);

    for (;;) {
        while (XPending(display)) {
            XEvent answer;
            XNextEvent(display, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                answer.xclient.data.l[0] == long(ping) && answer.xclient.data.l[1] == token) {
                XCloseDisplay(display);
                return 0;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(left));
    }
    XCloseDisplay(display);
    return 1;
}
