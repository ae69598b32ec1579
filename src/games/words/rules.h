#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "ui/geometry.h"

// The word puzzle's rules, free of the screen: where a dropped letter goes
// and how the grab point and a letter's home are read back from text.
namespace games::words {

inline constexpr std::string_view hareWord = "Osterhase";
inline constexpr std::string_view eggWord = "Osterei";

// Overlap with a positive area: rectangles that only touch do not overlap.
bool overlaps(const ui::Rect& a, const ui::Rect& b);

// A target letter as a drop sees it.
struct Target {
    ui::Rect bounds;
    std::string_view caption;
    bool empty;  // still white
};

// The first target, in the given order, that overlaps the letter, shows
// exactly its caption (letter case counts) and is still empty.
std::optional<std::size_t> takingTarget(const ui::Rect& letter, std::string_view caption, std::span<const Target> targets);

}  // namespace games::words
