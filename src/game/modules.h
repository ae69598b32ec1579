#pragma once
#include "app/context.h"

namespace game {

// Builds every screen and game into the two windows, in creation order, and
// gives the stored pictures to their elements.
void buildModules(app::Context& ctx);

// Ends the program at once on the window manager's request.
void quitFromWindowManager(app::Context& ctx);

}  // namespace game
