#pragma once
#include "app/context.h"

// When every game is won, an Easter egg opens over the room, a chick peeps
// out, and the game says goodbye and ends.
namespace shell::end_scene {

// The egg panel's pictures and the scene's timer.
void build(app::Context& ctx);

// The room timer's later ticks: from now on every two seconds, and the scene
// starts once every game's reward stands in the room.
void completionTest(app::Context& ctx);

}  // namespace shell::end_scene
