/*
 * Checks the maze's rules by calling them directly, with no window built: when the beetle touches
 * something, which step a key gives, where the birds turn and what a level sets. Each test walks a
 * table of cases, most of them set on both sides of a limit, so that moving a limit by one pixel
 * or changing a strict comparison fails a named case. The tests share no state.
 */
#include <gtest/gtest.h>

#include "games/maze/rules.h"

using namespace games::maze;

namespace PN_TEST_FILE {

constexpr ui::Rect beetleAt(int left, int top) { return {left, top, 42, 27}; }

// The beetle at (100, 100): its shrunk box runs from 102 to 140 across and
// from 102 to 125 down. Each side is tried where it just grazes and one
// pixel further in.
TEST(MazeTouch, StrictOnEverySide) {
    struct Case {
        const char* what;
        ui::Rect other;
        bool touching;
    };
    // Boxes that merely meet don't touch: one starting at 140 begins where the shrunk box ends, so
    // the answer flips at 139. The rim case spans 100 to 102 and stops where the shrunk box
    // starts.
    const Case cases[] = {
        {"left edge at the beetle's Left + 40", {140, 100, 43, 34}, false},
        {"left edge one pixel further left", {139, 100, 43, 34}, true},
        {"right edge at the beetle's Left + 2", {60, 100, 42, 34}, false},
        {"right edge one pixel further right", {60, 100, 43, 34}, true},
        {"top edge at the beetle's Top + 25", {100, 125, 43, 34}, false},
        {"top edge one pixel higher", {100, 124, 43, 34}, true},
        {"bottom edge at the beetle's Top + 2", {100, 80, 43, 22}, false},
        {"bottom edge one pixel lower", {100, 80, 43, 23}, true},
        {"inside the shrunk box", {110, 110, 5, 5}, true},
        {"covering the whole beetle", {0, 0, 300, 300}, true},
        {"only the beetle's 2-px rim", {100, 100, 2, 27}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(touches(beetleAt(100, 100), c.other), c.touching) << c.what;
}

// The gap between B19 and B24 (Top 379): at B19's level-1 height 176 it
// is 31 px high, at 184 only 23; the beetle moves on tops 42 + 5k.
TEST(MazeTouch, TheGapAboveB24) {
    constexpr ui::Rect b24{55, 379, 369, 17};
    struct Case {
        int b19Height;
        int beetleTop;
        bool fits;
    };
    // B19 ends at 172 + 176 = 348, so tops 347 (box 349 to 372) and 352 (354 to 377) both pass
    // above 379. At height 184 it ends at 356, and only top 354 fits, exactly from 356 to 379.
    // Steps of 5 go from 352 to 357 and skip it, so the gap is closed in play.
    const Case cases[] = {
        {176, 347, true}, {176, 352, true}, {176, 342, false}, {176, 357, false},
        {184, 354, true}, {184, 352, false}, {184, 357, false},
    };
    for (const Case& c : cases) {
        const ui::Rect b19{55, 172, 17, c.b19Height};
        const ui::Rect beetle = beetleAt(40, c.beetleTop);
        EXPECT_EQ(!touches(beetle, b19) && !touches(beetle, b24), c.fits) << "B19 " << c.b19Height << ", top " << c.beetleTop;
    }
}

TEST(MazeSteering, ArrowsSetOneAxisAndEveryOtherKeyStops) {
    struct Case {
        int key;
        Step step;
    };
    // 37 to 40 are the arrow keys' codes; 36 and 41 lie just outside them and must already give
    // the zero step.
    const Case cases[] = {
        {37, {-5, 0}}, {38, {0, -5}}, {39, {5, 0}}, {40, {0, 5}},
        {16, {}}, {17, {}}, {18, {}}, {27, {}}, {32, {}}, {'A', {}}, {36, {}}, {41, {}}, {112, {}}, {255, {}}, {0, {}},
    };
    for (const Case& c : cases) {
        const Step s = stepForKey(c.key);
        EXPECT_EQ(s, c.step) << "key " << c.key;
    }
}

TEST(MazeBirds, TurnAtTheirLimits) {
    struct Case {
        const Patrol& patrol;
        int position;
        int step;
        int next;
    };
    // The limit itself still keeps the heading: 5 goes on at -3 and 4 turns to 3, 223 goes on and
    // 224 turns. Positions beyond the limit must turn as well, since a step of 3 can jump over the
    // first one.
    const Case cases[] = {
        {feindPatrol, 148, -3, -3}, {feindPatrol, 5, -3, -3}, {feindPatrol, 4, -3, 3}, {feindPatrol, 2, -3, 3},
        {feindPatrol, 223, 3, 3},   {feindPatrol, 224, 3, -3}, {feindPatrol, 226, 3, -3},
        {feind2Patrol, 258, -3, -3}, {feind2Patrol, 257, -3, 3}, {feind2Patrol, 256, -3, 3},
        {feind2Patrol, 477, 3, 3},   {feind2Patrol, 478, 3, -3}, {feind2Patrol, 480, 3, -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(turned(c.patrol, c.position, c.step), c.next) << "at " << c.position << " heading " << c.step;
}

TEST(MazeLevels, WhatEachLevelSets) {
    struct Case {
        unsigned level;
        bool feindShown, feind2Shown;
        int b19Height;
        bool feindMoves, feind2Moves;
    };
    const Case cases[] = {
        {1, false, false, 176, false, false},
        {2, true, false, 184, true, false},
        {3, true, true, 184, true, true},
    };
    for (const Case& c : cases) {
        const Level& l = levelRules(c.level);
        EXPECT_EQ(l.feindShown, c.feindShown) << c.level;
        EXPECT_EQ(l.feind2Shown, c.feind2Shown) << c.level;
        EXPECT_EQ(l.wallB19Height, c.b19Height) << c.level;
        EXPECT_EQ(feindPatrols(c.level), c.feindMoves) << c.level;
        EXPECT_EQ(feind2Patrols(c.level), c.feind2Moves) << c.level;
    }
    // Level 0 is put only to the two patrol functions, which must answer no for it.
    EXPECT_FALSE(feindPatrols(0));
    EXPECT_FALSE(feind2Patrols(0));
}

}  // namespace PN_TEST_FILE
