#pragma once
#include "app/context.h"

namespace shell {

// Both ways out of the game end alike: the player's progress is saved
// first (a save that fails is told once, and the goodbye still follows, so
// the child is never left in front of an empty window), goodbye is said to
// its end, the game window goes and the exit timer ends the program.
void saveAndSayGoodbye(app::Context& ctx, void (*save)(app::Context&));

}  // namespace shell
