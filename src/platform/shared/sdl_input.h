#pragma once
#include "runtime/event_loop.h"
#include "ui/element.h"

struct SDL_KeyboardEvent;

namespace platform {

// The game's virtual key codes that the loops themselves act on.
namespace keys {
constexpr int enter = 13;
constexpr int shift = 16;
constexpr int escape = 27;
}  // namespace keys

// Maps an SDL key to the game's virtual key code (27 Esc, 37 … 40 the arrows,
// 16 … 18 Shift, Ctrl, Alt); never 0: a key without a code of its own gets 255.
int virtualKey(int sdlKeycode);

// The game's mouse button for an SDL button number; any other button is the left.
ui::MouseButton mouseButton(int sdlButton);

// An SDL key press or release as the game's key event; every key goes on,
// a held key's repeats too: each is a key-down like the first.
runtime::InputEvent keyInput(const SDL_KeyboardEvent& key);
// A press or release of a key that no keyboard gave (a tap on the intro, an
// on-screen key); pressing Shift (16) holds Shift, as the real key does.
runtime::InputEvent keyPress(int virtualKey, bool down);

}  // namespace platform
