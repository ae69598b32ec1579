// Ways into the game from the room, the board's first display and the way out.
#include <string>

#include "app/screens.h"
#include "assets/file_names.h"
#include "games/pattern/handlers.h"
#include "games/pattern/pattern.h"
#include "games/pattern/rules.h"

namespace games::pattern {

namespace {

void placeBoard(app::Context& ctx) { ctx.form1.panel("Panel2").setBounds(boardPlace); }

}  // namespace

// The board is found exactly as it was left.
void Image6Click(app::Context& ctx, ui::Element&) {
    ctx.sounds.playAsync(assets::sounds::muster);
    placeBoard(ctx);
    app::room(ctx).hide();
    ctx.form1.panel("Panel2").show();
}

// A new game from stage 1. The gap keeps whatever it showed.
void Image8Click(app::Context& ctx, ui::Element&) {
    firstBoardSetUp(ctx);
    placeBoard(ctx);
    ctx.form1.panel("Panel2").show();
    ui::Element& choiceFrame = ctx.form1.window.require("Bevel1");
    choiceFrame.setSize(twoChoicesFrameWidth, choiceFrame.height());
    app::room(ctx).hide();
    tile(ctx, 11).hide();
}

void Panel2Resize(app::Context& ctx) {
    for (int n = 1; n <= 10; ++n) tile(ctx, n).show();
    for (int n = 1; n <= 2; ++n)
        ctx.form1.window.require("Bevel" + std::to_string(n)).show();
    copyArea(tile(ctx, 8), ctx.form1.get<ui::Picture>("frage"), innerSquare);
}

// Leave code 1: the dialog asks whether to leave; the board stays visible beneath.
void Shape6MouseUp(app::Context& ctx) {
    app::confirmationDialog(ctx).show();
    app::leaveCode(ctx) = module.leaveCode;
    ctx.sounds.playAsync(assets::sounds::regal);
}

}  // namespace games::pattern
