#pragma once
#include "app/context.h"

namespace shell::selection {

// The player selection screen and its figures.
void build(app::Context& ctx);

// The window manager or the session ends the program: keep the chosen
// player's progress as quitting would.
void saveBeforeForcedEnd(app::Context& ctx);

}  // namespace shell::selection
