/*
 * Tables of rectangles pin down when a piece overlaps a target and when that target accepts it,
 * and a counted loop pins down how long the play area takes to drive off. The overlap table comes
 * first because fitting also depends on overlap. Each row carries a description that is printed if
 * its expectation fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/shapes/rules.h"

namespace PN_TEST_FILE {

using namespace games::shapes;

constexpr ui::Rect target{100, 50, 60, 28};  // right 160, bottom 78

TEST(ShapeRules, OverlapNeedsOneSharedPixelNotATouchingEdge) {
    struct Case {
        const char* what;
        ui::Rect piece;
        bool overlaps;
    };
    // Right and bottom edges are exclusive. A 60 wide piece at left 40 ends at 100, where the
    // target starts, and shares nothing; at 41 it ends at 101 and shares column 100.
    const Case cases[] = {
        {"touching the left edge", {40, 50, 60, 28}, false},
        {"one pixel over the left edge", {41, 50, 60, 28}, true},
        {"touching the right edge", {160, 50, 60, 28}, false},
        {"one pixel over the right edge", {159, 50, 60, 28}, true},
        {"touching the top edge", {100, 22, 60, 28}, false},
        {"one pixel over the top edge", {100, 23, 60, 28}, true},
        {"touching the bottom edge", {100, 78, 60, 28}, false},
        {"one pixel over the bottom edge", {100, 77, 60, 28}, true},
        {"touching a corner only", {40, 22, 60, 28}, false},
        {"one corner pixel", {41, 23, 60, 28}, true},
        {"covering it", {90, 40, 113, 105}, true},
        {"inside it", {120, 60, 5, 5}, true},
        {"far away", {400, 300, 60, 28}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(overlaps(c.piece, target), c.overlaps) << c.what;
}

TEST(ShapeRules, FitsOnlyAFreeTargetOfExactlyTheSameKind) {
    struct Case {
        const char* what;
        std::string pieceKind;
        Target t;
        bool fits;
    };
    // One pixel off the target on both axes, so fitting needs overlap, not exact placement. Its
    // right edge is 161, so the last row's target, starting at 161, is only touched.
    const ui::Rect over{101, 51, 60, 28};
    // The last member of a target is true when it is taken. Kinds compare as text, so "02" is not
    // "2".
    const Case cases[] = {
        {"free, same kind", "2", {target, "2", false}, true},
        {"taken", "2", {target, "2", true}, false},
        {"another kind", "4", {target, "2", false}, false},
        {"the kind written differently", "2", {target, "02", false}, false},
        {"same kind, not overlapping", "2", {{161, 50, 60, 28}, "2", false}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(fits(over, c.pieceKind, c.t), c.fits) << c.what;
}

TEST(ShapeRules, PlayAreaDrivesOffOnTheEightyThirdTick) {
    int left = playAreaLeft, ticks = 0;
    // The test comes before the move, so ticks counts moves made, and -241 is the first position
    // that counts as driven off. Changing the start, the step or the limit can shift both expected
    // numbers.
    while (!hasDrivenOff(left)) {
        left -= driveStep;
        ++ticks;
    }
    EXPECT_EQ(ticks, 83);
    EXPECT_EQ(left, -241);
}

}  // namespace PN_TEST_FILE
