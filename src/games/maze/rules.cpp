/*
 * Works only on its arguments and a constant level table, so the same input gives the same answer.
 */
#include "games/maze/rules.h"

#include <algorithm>
#include <array>

namespace games::maze {

namespace {

// At level 1 the shortened B19 opens a way along the bottom of the field.
constexpr std::array<Level, 3> levels{{
    {false, false, 176},
    {true, false, 184},
    {true, true, 184},
}};

}  // namespace

Step stepForKey(int virtualKey) {
    switch (virtualKey) {
        case 37: return {-beetleSpeed, 0};
        case 38: return {0, -beetleSpeed};
        case 39: return {beetleSpeed, 0};
        case 40: return {0, beetleSpeed};
        default: return {};
    }
}

// Against B5, whose left edge is 55, a beetle's right edge at 57 passes and 58 touches.
bool touches(const ui::Rect& beetle, const ui::Rect& other) {
    return other.left < beetle.right() - 2 && beetle.left + 2 < other.right() && other.top < beetle.bottom() - 2 &&
           beetle.top + 2 < other.bottom();
}

// Between the limits the step is kept; feind moved to 226 gets -3.
int turned(const Patrol& patrol, int position, int step) {
    if (position >= patrol.farLimit) step = -birdSpeed;
    if (position <= patrol.nearLimit) step = birdSpeed;
    return step;
}

const Level& levelRules(unsigned level) {
    // Clamped before subtracting, so level 0 gives the first row instead of wrapping round.
    return levels[std::clamp(level, lowestLevel, highestLevel) - lowestLevel];
}

}  // namespace games::maze
