// The finished locomotive drives off to the left; its reward goes on the shelf.
#include "app/screens.h"
#include "assets/file_names.h"
#include "games/shapes/handlers.h"
#include "games/shapes/rules.h"
#include "ui/picture.h"

namespace games::shapes {

namespace {

// The puzzle as it starts: every piece shown with its fresh count (they
// already stand at home), every target yellow.
void resetPuzzle(app::Context& ctx) {
    resetCounts(ctx);
    for (int n = firstTarget; n <= lastTarget; ++n)
        if (ui::Shape* t = target(ctx, "l", n)) t->setBrush(ui::colors::yellow);
}

}  // namespace

// The room's locomotive goes before the reward's picture is loaded: a
// picture that can't be loaded leaves the reward standing empty, never both.
void putLocomotiveOnTheShelf(app::Context& ctx) {
    ctx.form1.window.require("Image20").hide();
    auto& reward = ctx.form1.get<ui::Picture>("Image21");
    reward.show();
    ctx.loadPicture(reward, assets::pictures::lok2);
}

// A missing "Lok2.bmp" stops the tick at the load: the empty puzzle screen
// then stays up, and its exit still leads back to the room.
void Timer3Timer(app::Context& ctx) {
    ui::Panel& area = playArea(ctx);
    area.setLeft(area.left() - driveStep);
    if (!hasDrivenOff(area.left())) return;
    driveOffTimer(ctx).setEnabled(false);
    resetPuzzle(ctx);
    putLocomotiveOnTheShelf(ctx);
    puzzleScreen(ctx).hide();
    app::room(ctx).show();
    area.setLeft(playAreaLeft);
}

}  // namespace games::shapes
