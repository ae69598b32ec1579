/*
 * Tests one dropped piece against one target from the values passed in, changing nothing.
 */
#include "games/shapes/rules.h"

namespace games::shapes {

bool overlaps(const ui::Rect& piece, const ui::Rect& target) {
    // Strict comparisons: a piece at left 345, 55 wide, ends at 400 and misses a target starting
    // there.
    return piece.left + piece.width > target.left && piece.left < target.left + target.width &&
           piece.top + piece.height > target.top && target.top + target.height > piece.top;
}

bool fits(const ui::Rect& piece, std::string_view kind, const Target& target) {
    return overlaps(piece, target.bounds) && kind == target.kind && !target.taken;
}

}  // namespace games::shapes
