// The shape puzzle as one module of the game.
#include "games/shapes/shapes.h"

#include "app/screens.h"
#include "assets/file_names.h"
#include "ui/picture.h"

namespace games::shapes {

namespace {

void leaveYes(app::Context& ctx) {
    ctx.form1.panel("Panel5").hide();
    app::room(ctx).show();
}

// The puzzle was hidden for the question: it comes back with its pieces where they were.
void leaveNo(app::Context& ctx) { ctx.form1.panel("Panel5").show(); }

bool won(app::Context& ctx) { return ctx.form1.window.require("Image21").visible(); }

void showWon(app::Context& ctx) {
    auto& reward = ctx.form1.get<ui::Picture>("Image21");
    reward.show();
    ctx.loadPicture(reward, assets::pictures::lok2);
    ctx.form1.window.require("Image20").hide();
}

}  // namespace

const Module module{
    .name = "shapes",
    .progressLine = 2,
    .leaveCode = 3,
    .roomEntries = {},
    .build = nullptr,
    .leaveYes = leaveYes,
    .leaveNo = leaveNo,
    .won = won,
    .showWon = showWon,
    .showNotWon = nullptr,
};

}  // namespace games::shapes
