// The maze as one module of the game.
#include "games/maze/maze.h"

#include "app/screens.h"

namespace games::maze {

namespace {

// Once the house is reached the room's beetle stands on the shelf.
constexpr ui::Point onTheShelf{56, 240};

bool won(app::Context& ctx) { return ctx.form1.window.require("Image25").left() == onTheShelf.x; }

void showWon(app::Context& ctx) { ctx.form1.window.require("Image25").moveTo(onTheShelf.x, onTheShelf.y); }

}  // namespace

const Module module{
    .name = "maze",
    .progressLine = 4,
    .leaveCode = 5,
    .roomEntries = {},
    .build = nullptr,
    .leaveYes = nullptr,
    .leaveNo = nullptr,
    .won = won,
    .showWon = showWon,
    .showNotWon = nullptr,
};

}  // namespace games::maze
