#pragma once
#include <array>
#include <string_view>

#include "ui/geometry.h"

// The shape puzzle's rules, free of the screen: when a dropped piece fits a
// target, how many targets each piece serves, where pieces go home and how
// far the locomotive drives off.
namespace games::shapes {

// Targets are named L2 … L9 and l10, and are searched in that order.
inline constexpr int firstTarget = 2;
inline constexpr int lastTarget = 10;

// How many targets each piece fills, at start and after every reset:
// one chimney, one small block, three wheels, four blocks.
struct PieceCount {
    std::string_view piece;
    int count;
};
inline constexpr PieceCount freshCounts[] = {{"Z3", 4}, {"Z1", 1}, {"Z2", 3}, {"Z4", 1}};

// Where a piece returns after every drop, by kind 1 … 4. Kind 2's home lies
// 6 px below where Z4 starts, so Z4 settles there after its first drop.
inline constexpr std::array<ui::Point, 4> homeTable{{{345, 2}, {345, 216}, {408, 28}, {344, 104}}};

// A target as the drop sees it.
struct Target {
    ui::Rect bounds;
    std::string_view kind;
    bool taken;  // filled red
};

// Rectangles that only touch along an edge don't overlap; one shared pixel does.
bool overlaps(const ui::Rect& piece, const ui::Rect& target);
// The piece at its current place overlaps a free target of exactly its kind.
bool fits(const ui::Rect& piece, std::string_view kind, const Target& target);

// The play area slides left by a step per tick until it is out of view.
inline constexpr int playAreaLeft = 8;
inline constexpr int driveStep = 3;
inline constexpr int drivenOff = -240;
// Whether the play area, now at `left`, has driven off.
constexpr bool hasDrivenOff(int left) { return left <= drivenOff; }

}  // namespace games::shapes
