#pragma once
#include "app/context.h"
#include "app/unit1.h"
#include "ui/element.h"

// Where the pattern game keeps its state: in the game window's own Tag and
// in the note Notiz1, as the layout stores them.
namespace games::pattern {

// 1 … 5 while a game runs; 0 after a win or leaving by yes (plays like 1, never moves on).
inline int& stage(app::Context& ctx) { return ctx.form1.Tag; }
// The ball's step through a round (see ball.cpp).
inline int& ballStep(app::Context& ctx) { return ctx.form1.Notiz1.Integer1; }
// Rounds finished at the current stage.
inline int& roundsPlayed(app::Context& ctx) { return ctx.form1.Notiz1.Integer2; }
// A tile's fruit slot: 1 the board's first fruit, 0 its second, 2 its third.
inline int& fruitSlot(ui::Element& tile) { return tile.tag; }

// The game's timer (the ball rolling along the row), declared in its module.
inline runtime::Timer& ballTimer(app::Context& ctx) { return ctx.form1.timer("Timer2"); }

}  // namespace games::pattern
