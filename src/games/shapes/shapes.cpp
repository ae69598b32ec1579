// The shape puzzle as one module of the game: its screen, its ways in from
// the room, its way out through the dialog and its reward on the shelf.
#include "games/shapes/shapes.h"

#include "app/screens.h"
#include "games/shapes/handlers.h"

namespace games::shapes {

namespace {

void wirePieces(app::Context& ctx) {
    for (int n = 1; n <= 4; ++n) {
        ui::Element& p = piece(ctx, n);
        p.onMouseDown = [&ctx](ui::Element&, const ui::MouseEvent& m) { Z2MouseDown(ctx, m); };
        p.onMouseMove = [&ctx](ui::Element& sender, const ui::MouseEvent& m) { Z2MouseMove(ctx, sender, m); };
        p.onMouseUp = [&ctx](ui::Element& sender, const ui::MouseEvent&) { Z2MouseUp(ctx, sender); };
    }
}

void build(app::Context& ctx) {
    buildPuzzle(ctx);
    wirePieces(ctx);
    ctx.form1.window.require("Shape8").onMouseUp = [&ctx](ui::Element&, const ui::MouseEvent&) { Shape8MouseUp(ctx); };
    driveOffTimer(ctx).onTimer = [&ctx] { Timer3Timer(ctx); };
    ctx.form1.createSteps.push_back([&ctx] {
        for (int n = 1; n <= 4; ++n) piece(ctx, n).cursor = ui::cursors::hand;
    });
    ctx.form1.showSteps.push_back([&ctx] { fillHomeTable(ctx); });
}

void leaveYes(app::Context& ctx) {
    puzzleScreen(ctx).hide();
    app::room(ctx).show();
}

// The puzzle was hidden for the question: it comes back with its pieces where they were.
void leaveNo(app::Context& ctx) { puzzleScreen(ctx).show(); }

bool won(app::Context& ctx) { return ctx.form1.window.require("Image21").visible(); }

// Its pictures in the room: stacking place, the picture, its event and handler.
constexpr ui::PictureFlags transparent{.transparent = true};
constexpr ui::PictureFlags transparentStretched{.transparent = true, .stretch = true};
constexpr RoomEntry roomEntries[] = {
    {100, app::picture("Image20", {264, 320, 44, 41}, transparent), RoomEvent::Click, Image20Click},  // locomotive
    {110, app::hidden(app::picture("Image21", {146, 214, 38, 33}, transparentStretched)), RoomEvent::Click, Image21Click},  // the reward
};

constexpr app::TimerRow timers[] = {{"Timer3", 100}};  // the finished locomotive driving off

}  // namespace

const Module module{
    .name = "shapes",
    .progressLine = 2,
    .leaveCode = 3,
    .screen = {40, app::screenPanel("Panel5", {-416, 72, 521, 297}, 57600)},
    .exit = "Shape8",
    .roomEntries = roomEntries,
    .timers = timers,
    .build = build,
    .leaveYes = leaveYes,
    .leaveNo = leaveNo,
    .won = won,
    .showWon = putLocomotiveOnTheShelf,
    .showNotWon = nullptr,
};

}  // namespace games::shapes
