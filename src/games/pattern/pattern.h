#pragma once
#include "app/context.h"

namespace games::pattern {

// The board, the fruit sources and the game's handlers and timer.
void build(app::Context& ctx);

// A fresh stage-1 board with two choices (the window's first show, the reward picture).
void firstBoardSetUp(app::Context& ctx);

// The state the game is left in when won or left by yes: the row's slots
// back to the first stage's pattern, the stage 0 and the gauge 0.
void resetToStageZero(app::Context& ctx);

}  // namespace games::pattern
