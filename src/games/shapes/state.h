#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "app/context.h"
#include "app/unit1.h"
#include "ui/color.h"
#include "ui/element.h"
#include "ui/geometry.h"
#include "ui/shape.h"

// Where the shape puzzle keeps its state: in the fills and places of its
// shapes, and in the values it keeps beside them.
namespace games::shapes {

// The values the puzzle keeps beside its elements.
struct Memory {
    // Where each kind of piece goes home, by kind 1 … 4; filled when the window is first shown.
    std::array<ui::Point, 4> homes{};
    // Where in the piece the button was pressed; one for all four pieces.
    ui::Point grab{};
    // How many targets of each piece's kind are still free, by the piece's name.
    std::map<std::string, int, std::less<>> remaining;
};

inline Memory& memory(app::Context& ctx) { return ctx.values<Memory>(); }
inline int& remaining(app::Context& ctx, const ui::Element& piece) { return memory(ctx).remaining[piece.name()]; }
// "1" … "4": the form of a piece or a target, as the layout gives it.
inline const std::string& kind(const ui::Element& shape) { return shape.hint; }
// A target is taken once it is filled red.
inline bool taken(const ui::Shape& target) { return target.style().brush == ui::colors::red; }

inline ui::Panel& puzzleScreen(app::Context& ctx) { return ctx.form1.panel("Panel5"); }
inline ui::Panel& playArea(app::Context& ctx) { return ctx.form1.panel("Panel6"); }

// The game's timer (the finished locomotive driving off), declared in its module.
inline runtime::Timer& driveOffTimer(app::Context& ctx) { return ctx.form1.timer("Timer3"); }

}  // namespace games::shapes
