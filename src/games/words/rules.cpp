/*
 * Picks the target for a dropped letter from the values passed in alone.
 */
#include "games/words/rules.h"


namespace games::words {

bool overlaps(const ui::Rect& a, const ui::Rect& b) {
    return b.left < a.right() && a.left < b.right() && b.top < a.bottom() && a.top < b.bottom();
}

std::optional<std::size_t> takingTarget(const ui::Rect& letter, std::string_view caption, std::span<const Target> targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Target& t = targets[i];
        // An "e" dropped at left 290, top 40 reaches 307 and overlaps both f13 and f15; f13 comes
        // first and wins.
        if (overlaps(letter, t.bounds) && t.caption == caption && t.empty) return i;
    }
    return std::nullopt;
}

}  // namespace games::words
