#pragma once
#include <initializer_list>

struct SDL_Window;

namespace platform {

// Whether the window manager has asked one of `windows` to close (its
// WM_DELETE_WINDOW message, as Alt+F4 sends it). That one message is taken
// off SDL's X connection and everything else is left there for SDL: a ping
// that came meanwhile stays unanswered. Always false where SDL doesn't run
// on X11.
bool takeCloseRequest(std::initializer_list<SDL_Window*> windows);

}  // namespace platform
