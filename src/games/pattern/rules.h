#pragma once
#include <array>

#include "runtime/random.h"

// The pattern game's rules, free of the screen: the five stages' patterns
// and the drawing of a board's fruits.
namespace games::pattern {

inline constexpr int lastStage = 5;
inline constexpr int roundsPerStage = 5;
// Right answers that win the game.
inline constexpr int gaugeFull = 20;
// Bevel1's width around two choices.
inline constexpr int twoChoicesFrameWidth = 97;

struct Stage {
    std::array<int, 8> rowSlots;  // x1 … x8; x8's slot is the right answer
    int choiceFrameWidth;         // Bevel1 around two or three choices
    bool threeChoices;
};
// Stage 0 … 5; a stage outside that range is taken as the nearest.
const Stage& stageRules(int stage);

// The board's fruits (1 apple, 2 cherries, 3 pear, 4 grape, 5 banana) by slot.
struct Fruits {
    int first = 0;   // slot 1
    int second = 0;  // slot 0
    int third = 0;   // slot 2
    // A slot that names no fruit gives 0, which paints nothing.
    int bySlot(int slot) const;
};
// Three different fruits out of all five.
Fruits drawThreeDifferentFruits(runtime::Random& random);

}  // namespace games::pattern
