/*
 * Checks the overlap of two rectangles, then the search that uses it to pick which target takes a
 * letter. The search answers with an index into the list of targets, or with nothing when no
 * target is overlapped, empty and of the same caption all at once. Where several qualify, list
 * order decides.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/words/rules.h"

using games::words::overlaps;
using games::words::Target;
using games::words::takingTarget;

namespace PN_TEST_FILE {

// The target "e" f4 of the layout.
constexpr ui::Rect e4{128, 8, 17, 37};

TEST(WordRules, OverlapNeedsAPositiveAreaOnBothAxes) {
    struct Case {
        const char* what;
        ui::Rect letter;
        bool overlapping;
    };
    // The target spans columns 128 to 144 and rows 8 to 44. A letter 17 wide at 111 ends at 128
    // and only touches; at 112 it covers column 128. Likewise a top of -29 plus 37 gives 8, the
    // target's first row, still outside.
    const Case cases[] = {
        {"right edge on the target's left", {111, 8, 17, 37}, false},
        {"one column over the target's left", {112, 8, 17, 37}, true},
        {"left edge on the target's right", {145, 8, 17, 37}, false},
        {"one column over the target's right", {144, 8, 17, 37}, true},
        {"bottom edge on the target's top", {128, -29, 17, 37}, false},
        {"one row over the target's top", {128, -28, 17, 37}, true},
        {"top edge on the target's bottom", {128, 45, 17, 37}, false},
        {"one row over the target's bottom", {128, 44, 17, 37}, true},
        {"inside", {130, 10, 5, 5}, true},
        {"covering", {100, 0, 80, 80}, true},
        {"beside and below", {150, 50, 17, 37}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(overlaps(c.letter, e4), c.overlapping) << c.what;
        // Overlap must not depend on which rectangle is passed first.
        EXPECT_EQ(overlaps(e4, c.letter), c.overlapping) << c.what << ", the other way round";
    }
}

TEST(WordRules, TheFirstOverlappingEmptyTargetOfTheSameCaptionTakesTheLetter) {
    // A letter at left 140 reaches to 157 and so overlaps e4, r5 and h6 together, leaving caption,
    // emptiness and order to decide.
    const ui::Rect r5{144, 8, 11, 37}, h6{155, 8, 18, 37};
    struct Case {
        const char* what;
        ui::Rect letter;
        const char* caption;
        std::vector<Target> targets;
        std::optional<std::size_t> taking;
    };
    // The last member of a target is true while it is empty. An expected 0 means the first target,
    // which is distinct from nullopt, no target.
    const Case cases[] = {
        {"matching and empty", {130, 10, 17, 37}, "e", {{e4, "e", true}}, 0},
        {"matching but filled", {130, 10, 17, 37}, "e", {{e4, "e", false}}, std::nullopt},
        {"another caption", {130, 10, 17, 37}, "s", {{e4, "e", true}}, std::nullopt},
        {"letter case counts", {130, 10, 17, 37}, "E", {{e4, "e", true}}, std::nullopt},
        {"matching but only touching", {111, 8, 17, 37}, "e", {{e4, "e", true}}, std::nullopt},
        {"a wrong one first, then the matching one", {140, 10, 17, 37}, "r", {{e4, "e", true}, {r5, "r", true}}, 1},
        {"two matching: the first in order", {140, 10, 17, 37}, "e", {{r5, "r", true}, {e4, "e", true}, {h6, "e", true}}, 1},
        {"the first filled: the next matching", {140, 10, 17, 37}, "e", {{e4, "e", false}, {h6, "e", true}}, 1},
        {"no targets", {130, 10, 17, 37}, "e", {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(takingTarget(c.letter, c.caption, c.targets), c.taking) << c.what;
}

}  // namespace PN_TEST_FILE
