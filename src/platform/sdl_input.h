#pragma once
#include "ui/element.h"

namespace platform {

// Maps an SDL key to the game's virtual key code (27 Esc, 37 … 40 the arrows,
// 16 … 18 Shift, Ctrl, Alt); never 0: a key without a code of its own gets 255.
int virtualKey(int sdlKeycode);

// The game's mouse button for an SDL button number; any other button is the left.
ui::MouseButton mouseButton(int sdlButton);

}  // namespace platform
