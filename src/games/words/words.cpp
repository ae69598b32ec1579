// The word puzzle as one module of the game.
#include "games/words/words.h"

#include "app/screens.h"
#include "assets/file_names.h"
#include "ui/picture.h"

namespace games::words {

namespace {

bool won(app::Context& ctx) { return ctx.form1.window.require("Image28").visible(); }

// The egg and the hare stand on the shelf.
void showWon(app::Context& ctx) {
    auto& egg = ctx.form1.get<ui::Picture>("Image28");
    auto& hare = ctx.form1.get<ui::Picture>("Image29");
    ctx.loadPicture(egg, assets::pictures::ei);
    egg.show();
    hare.show();
    ctx.loadPicture(hare, assets::pictures::hase2);
    ctx.form1.window.require("Image26").hide();
    ctx.form1.window.require("Image27").hide();
}

// The hare and the egg that open the puzzle get their pictures only here.
void showNotWon(app::Context& ctx) {
    auto& hare = ctx.form1.get<ui::Picture>("Image26");
    auto& egg = ctx.form1.get<ui::Picture>("Image27");
    hare.show();
    ctx.loadPicture(hare, assets::pictures::hase);
    egg.show();
    ctx.loadPicture(egg, assets::pictures::ei);
}

}  // namespace

const Module module{
    .name = "words",
    .progressLine = 5,
    .leaveCode = 6,
    .roomEntries = {},
    .build = nullptr,
    .leaveYes = nullptr,
    .leaveNo = nullptr,
    .won = won,
    .showWon = showWon,
    .showNotWon = showNotWon,
};

}  // namespace games::words
