// The egg hunt as one module of the game.
#include "games/eggs/eggs.h"

#include "app/screens.h"
#include "assets/file_names.h"
#include "ui/picture.h"

namespace games::eggs {

namespace {

bool won(app::Context& ctx) { return ctx.form1.window.require("Image24").visible(); }

void showWon(app::Context& ctx) {
    auto& reward = ctx.form1.get<ui::Picture>("Image24");
    reward.show();
    ctx.loadPicture(reward, assets::pictures::eier);
    ctx.form1.window.require("Image23").hide();
}

}  // namespace

const Module module{
    .name = "eggs",
    .progressLine = 3,
    .leaveCode = 4,
    .roomEntries = {},
    .build = nullptr,
    .leaveYes = nullptr,
    .leaveNo = nullptr,
    .won = won,
    .showWon = showWon,
    .showNotWon = nullptr,
};

}  // namespace games::eggs
