#pragma once
#include "ui/geometry.h"

// The maze's rules, free of the screen: steering, the touch test, the
// birds' turns and what each level sets.
namespace games::maze {

// Pixels per tick of the beetle timer.
inline constexpr int beetleSpeed = 5;
inline constexpr int birdSpeed = 3;

// The beetle's step per tick; never both axes at once.
struct Step {
    int dx = 0;
    int dy = 0;
    friend bool operator==(const Step&, const Step&) = default;
};

// An arrow key (virtual keys 37 … 40) sets one axis; any other key, a
// modifier too, stops the beetle.
Step stepForKey(int virtualKey);

// The beetle's box is shrunk by 2 px on every side and must overlap the
// other box with a positive area, so that grazing a wall, a bird or the
// house is allowed.
bool touches(const ui::Rect& beetle, const ui::Rect& other);

// A bird heads back at its far limit or beyond, and out again at its near limit or below.
struct Patrol {
    int nearLimit;
    int farLimit;
};
inline constexpr Patrol feindPatrol{4, 224};     // Top of feind
inline constexpr Patrol feind2Patrol{257, 478};  // Left of feind2
// The bird's step after it has moved to `position`.
int turned(const Patrol& patrol, int position, int step);

// What a level button sets.
struct Level {
    bool feindShown;
    bool feind2Shown;
    int wallB19Height;
};
inline constexpr unsigned lowestLevel = 1;
inline constexpr unsigned highestLevel = 3;
// Levels 1 … 3; any other number is taken as the nearest.
const Level& levelRules(unsigned level);
// Whether a bird moves and catches at the level.
inline bool feindPatrols(unsigned level) { return level >= 2; }
inline bool feind2Patrols(unsigned level) { return level == 3; }

}  // namespace games::maze
