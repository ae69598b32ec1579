// The maze as one module of the game: its field, its way in from the room,
// its way out through the dialog and its reward, the room's beetle on the shelf.
#include "games/maze/maze.h"

#include "games/maze/handlers.h"
#include "games/maze/state.h"

namespace games::maze {

namespace {

void build(app::Context& ctx) {
    buildField(ctx);
    ui::Window& window = ctx.form1.window;
    beetleTimer(ctx).onTimer = [&ctx] { Timer4Timer(ctx); };
    window.require("Label1").onClick = [&ctx](ui::Element&) { Label1Click(ctx); };
    window.require("Label2").onClick = [&ctx](ui::Element&) { Label2Click(ctx); };
    window.require("Label3").onClick = [&ctx](ui::Element&) { Label3Click(ctx); };
    window.require("KL").onMouseUp = [&ctx](ui::Element&, const ui::MouseEvent&) { KLMouseUp(ctx); };
    // both birds start out heading up and left
    ctx.form1.createSteps.push_back([&ctx] { values(ctx).feindStep = values(ctx).feind2Step = -birdSpeed; });
}

bool won(app::Context& ctx) { return roomBeetle(ctx).left() == onTheShelf.x; }

void showWon(app::Context& ctx) { roomBeetle(ctx).moveTo(onTheShelf.x, onTheShelf.y); }

// Its pictures in the room: stacking place, the picture, its event and handler.
constexpr ui::PictureFlags transparent{.transparent = true};
constexpr RoomEntry roomEntries[] = {
    {140, app::picture("Image25", {366, 246, 44, 28}, transparent), RoomEvent::Click, Image25Click},  // beetle, on the shelf once the maze is won
};

constexpr app::TimerRow timers[] = {{"Timer4", 125}};  // the beetle and the birds moving

}  // namespace

const Module module{
    .name = "maze",
    .progressLine = 4,
    .leaveCode = 5,
    .screen = {90, app::screenPanel("Panel8", {-525, 269, 627, 445}, ui::colors::buttonFace)},
    .exit = "KL",
    .roomEntries = roomEntries,
    .timers = timers,
    .build = build,
    .leaveYes = leaveToRoom,
    .leaveNo = nullptr,
    .won = won,
    .showWon = showWon,
    .showNotWon = nullptr,
    .restoredBeforeRoomTimer = true,
    .keyDown = FormKeyDown,
};

}  // namespace games::maze
