/*
 * Replaces Xlib's fatal error handlers with plain functions that reach the one active watch
 * through `current`. An ordinary error is printed and compared with the watched windows; a lost
 * connection runs the callback and ends the process.
 */
#include "platform/desktop/x11_watch.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/desktop/x11_handles.h"

namespace platform {

namespace {

X11Watch* current = nullptr;

int onError(Display* display, XErrorEvent* error) {
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "pummelnest: X error ignored: %s (request %d) on 0x%lx\n", text, int(error->request_code), error->resourceid);
    if (current) current->errorOn(error->resourceid);
    return 0;
}

// Xlib ends the program itself if this handler returns. The _exit here serves the case without a
// watch, as displayGone() doesn't come back.
int onIoError(Display*) {
    if (current) current->displayGone();
    _exit(1);
}

}  // namespace

void X11Watch::installHandlers() {
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onIoError);
}

X11Watch::X11Watch(std::function<void()> displayLost) : displayLost_(std::move(displayLost)) {
    const char* driver = SDL_GetCurrentVideoDriver();
    // A second watch made while one is active stays inactive, and its destructor then leaves
    // `current` alone.
    if (!driver || std::strcmp(driver, "x11") != 0 || current) return;
    active_ = true;
    current = this;
    // SDL keeps these events off by default; without them destroyedWindow() would have nothing to
    // read.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

X11Watch::~X11Watch() {
    if (active_) current = nullptr;
}

unsigned long X11Watch::windowId(SDL_Window* window) {
    const auto x = x11Handles(window);
    return x ? x->window : 0;
}

void X11Watch::watch(SDL_Window* window) {
    const int n = watchedCount_.load();
    if (!active_ || n >= 2) return;
    // The id is stored before the count grows, so errorOn() doesn't read a slot that is still
    // unfilled.
    watched_[n] = windowId(window);
    watchedCount_ = n + 1;
}

unsigned long X11Watch::destroyedWindow(const SDL_Event& ev) {
    const XEvent* x = x11Event(ev);
    return x && x->type == DestroyNotify ? x->xdestroywindow.window : 0;
}

void X11Watch::errorOn(unsigned long resource) {
    // windowId() gives 0 for a window without X handles, so a stored 0 must not match an error
    // that names no resource.
    for (int n = 0; n < watchedCount_.load(); ++n)
        if (resource != 0 && watched_[n].load() == resource) windowLost_ = destroyed_ = true;
}

void X11Watch::displayGone() {
    static const char text[] = "pummelnest: the connection to the X server is lost\n";
    // Written without stdio, because _exit doesn't flush its buffers.
    [[maybe_unused]] const auto written = ::write(2, text, sizeof text - 1);
    // the rewards won so far are kept; nothing of the screen can be used any more
    if (displayLost_) displayLost_();
    _exit(1);
}

}  // namespace platform
