// A tick of the beetle timer: the beetle moves, the birds patrol and catch,
// the walls hold the beetle back and the house wins the game. The tick
// always runs to its end: after a catch the other bird can catch again and
// the walls and the house are still tested.
#include <string>

#include "app/screens.h"
#include "assets/file_names.h"
#include "games/maze/handlers.h"
#include "games/maze/rules.h"
#include "games/maze/state.h"

namespace games::maze {

namespace {

void caught(app::Context& ctx) {
    ctx.sounds.playSync(assets::sounds::ver);
    mazeScreen(ctx).hide();
    beetleTimer(ctx).setEnabled(false);
}

// feind patrols up and down, feind2 left and right; both catch the moved
// beetle before a wall puts it back.
void patrol(app::Context& ctx, Values& v) {
    ui::Window& window = ctx.form1.window;
    const ui::Rect kafer = beetle(ctx).bounds();
    if (feindPatrols(v.level)) {
        ui::Element& feind = window.require("feind");
        feind.setTop(feind.top() + v.feindStep);
        v.feindStep = turned(feindPatrol, feind.top(), v.feindStep);
        if (touches(kafer, feind.bounds())) caught(ctx);
    }
    if (feind2Patrols(v.level)) {
        ui::Element& feind2 = window.require("feind2");
        feind2.setLeft(feind2.left() + v.feind2Step);
        v.feind2Step = turned(feind2Patrol, feind2.left(), v.feind2Step);
        if (touches(kafer, feind2.bounds())) caught(ctx);
    }
}

// Walls after the first hit are tested against the place the beetle was put back to.
void holdBackByWalls(app::Context& ctx, ui::Point before) {
    ui::Picture& kafer = beetle(ctx);
    for (int n = 1; n <= wallCount; ++n)
        if (touches(kafer.bounds(), ctx.form1.window.require("B" + std::to_string(n)).bounds())) kafer.moveTo(before.x, before.y);
}

}  // namespace

void Timer4Timer(app::Context& ctx) {
    Values& v = values(ctx);
    ui::Picture& kafer = beetle(ctx);
    const ui::Point before{kafer.left(), kafer.top()};
    kafer.setLeft(kafer.left() + v.beetleStep.dx);
    kafer.setTop(kafer.top() + v.beetleStep.dy);
    patrol(ctx, v);
    holdBackByWalls(ctx, before);
    if (!touches(kafer.bounds(), ctx.form1.window.require("ziel").bounds())) return;
    ctx.sounds.playSync(assets::sounds::gew);
    mazeScreen(ctx).hide();
    roomBeetle(ctx).moveTo(onTheShelf.x, onTheShelf.y);
    beetleTimer(ctx).setEnabled(false);
}

}  // namespace games::maze
