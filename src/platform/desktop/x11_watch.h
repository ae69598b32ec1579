#pragma once
#include <atomic>
#include <functional>

struct SDL_Window;
union SDL_Event;

namespace platform {

// Keeps the X server's complaints from ending the program. Xlib's own
// handlers end it at the first error, and an error comes whenever a window
// of ours is gone before a request for it (another client destroyed it, or
// the error box closed while a request was still on its way). Every error is
// told on standard error and otherwise ignored; one that names a watched
// window means that window is lost. A lost connection to the X server can't
// be survived: `displayLost` runs (the progress is saved) and the program
// ends with status 1. Inert where SDL doesn't run on X11.
class X11Watch {
public:
    // Puts in the handlers for the whole run. Called before SDL starts, so
    // that SDL's own handler hands on to them and puts them back when it ends.
    static void installHandlers();

    explicit X11Watch(std::function<void()> displayLost);
    ~X11Watch();
    X11Watch(const X11Watch&) = delete;
    X11Watch& operator=(const X11Watch&) = delete;

    // The game's own windows, whose loss ends the program.
    void watch(SDL_Window* window);
    bool windowLost() const { return windowLost_.load(); }
    // The X window destroyed, when the event says one of ours was.
    static unsigned long destroyedWindow(const SDL_Event& ev);
    static unsigned long windowId(SDL_Window* window);

    // Whether a window of the program was destroyed by another client: SDL
    // can't then be shut down, it would wait for word of that window forever.
    static bool windowDestroyed() { return destroyed_.load(); }
    static void noteDestroyed() { destroyed_ = true; }

    // Called by the handlers, which reach the one watch there is.
    void errorOn(unsigned long resource);
    [[noreturn]] void displayGone();

private:
    bool active_ = false;
    std::function<void()> displayLost_;
    std::atomic<unsigned long> watched_[2]{};
    std::atomic<int> watchedCount_{0};
    std::atomic<bool> windowLost_{false};
    static inline std::atomic<bool> destroyed_{false};
};

}  // namespace platform
