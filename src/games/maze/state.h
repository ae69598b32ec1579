#pragma once
#include "app/context.h"
#include "app/unit1.h"
#include "games/maze/rules.h"
#include "ui/panel.h"
#include "ui/picture.h"

// Where the maze keeps its state: the positions and visibility of its
// elements, and the few values it keeps beside them.
namespace games::maze {

// The maze's own values, kept for as long as the game window exists and never saved.
struct Values {
    // Left over from the last key-down on any screen: the beetle moves off
    // with it at the next entry.
    Step beetleStep;
    int feindStep = 0;   // vertical
    int feind2Step = 0;  // horizontal
    // 0 until the maze is first entered, then 1 … 3.
    unsigned level = 0;
};

inline Values& values(app::Context& ctx) { return ctx.values<Values>(); }

inline ui::Panel& mazeScreen(app::Context& ctx) { return ctx.form1.panel("Panel8"); }
inline ui::Picture& beetle(app::Context& ctx) { return ctx.form1.get<ui::Picture>("kafer"); }
// The room's beetle: where it stands tells whether the maze is won.
inline ui::Element& roomBeetle(app::Context& ctx) { return ctx.form1.window.require("Image25"); }

// The game's timer (the beetle and the birds moving), declared in its module.
inline runtime::Timer& beetleTimer(app::Context& ctx) { return ctx.form1.timer("Timer4"); }

}  // namespace games::maze
