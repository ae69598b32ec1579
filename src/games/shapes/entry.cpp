// Ways into the puzzle from the room and the way out through the dialog.
#include "app/screens.h"
#include "assets/file_names.h"
#include "games/shapes/handlers.h"
#include "games/shapes/shapes.h"

namespace games::shapes {

namespace {

void showPuzzle(app::Context& ctx) {
    ui::Panel& screen = puzzleScreen(ctx);
    screen.show();
    app::room(ctx).hide();
    screen.moveTo(screenPlace.x, screenPlace.y);
}

}  // namespace

// The puzzle is found exactly as it was left.
void Image20Click(app::Context& ctx, ui::Element&) {
    showPuzzle(ctx);
    ctx.sounds.playAsync(assets::sounds::lok);
}

void Image21Click(app::Context& ctx, ui::Element&) { showPuzzle(ctx); }

// Leave code 3: the puzzle hides while the dialog asks whether to leave it.
void Shape8MouseUp(app::Context& ctx) {
    puzzleScreen(ctx).hide();
    app::confirmationDialog(ctx).show();
    app::leaveCode(ctx) = module.leaveCode;
    ctx.sounds.playAsync(assets::sounds::regal2);
}

}  // namespace games::shapes
