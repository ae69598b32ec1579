#pragma once
#include <array>
#include <string>

#include "app/context.h"
#include "app/unit1.h"
#include "ui/element.h"

// Where the pattern game keeps its state: the pictures and places of its
// elements, and the values it keeps beside them.
namespace games::pattern {

// The pattern game's own values, kept for as long as the game window exists and never saved.
struct Values {
    // 1 … 5 while a game runs; 0 after a win or leaving by yes (plays like 1, never moves on).
    int stage = 0;
    // The ball's step through a round (see ball.cpp).
    int ballStep = 0;
    // Rounds finished at the current stage.
    int roundsPlayed = 0;
    // Each tile's fruit slot by its number 1 … 11: 1 the board's first fruit, 0 its second, 2 its third.
    std::array<int, 12> fruitSlots{};
};

inline Values& values(app::Context& ctx) { return ctx.values<Values>(); }
inline int& stage(app::Context& ctx) { return values(ctx).stage; }
inline int& ballStep(app::Context& ctx) { return values(ctx).ballStep; }
inline int& roundsPlayed(app::Context& ctx) { return values(ctx).roundsPlayed; }
inline int& fruitSlot(app::Context& ctx, int tile) { return values(ctx).fruitSlots.at(std::size_t(tile)); }
// The number of the tile "x<n>".
inline int tileNumber(const ui::Element& tile) { return std::stoi(tile.name().substr(1)); }

// The game's timer (the ball rolling along the row), declared in its module.
inline runtime::Timer& ballTimer(app::Context& ctx) { return ctx.form1.timer("Timer2"); }

}  // namespace games::pattern
