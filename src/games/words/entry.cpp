// The way into the puzzle from the room and the way out through the dialog.
#include "app/screens.h"
#include "assets/file_names.h"
#include "games/words/handlers.h"
#include "games/words/state.h"
#include "games/words/words.h"

namespace games::words {

namespace {
constexpr ui::Point puzzlePlace{86, 73};
}  // namespace

// The puzzle is found exactly as it was left.
void Image26Click(app::Context& ctx, ui::Element&) {
    ctx.sounds.playAsync(assets::sounds::oster);
    puzzle(ctx).moveTo(puzzlePlace.x, puzzlePlace.y);
    puzzle(ctx).show();
    app::room(ctx).hide();
}

// Leave code 6: the puzzle stays visible beneath the question.
void Shape9MouseUp(app::Context& ctx) {
    ctx.sounds.playAsync(assets::sounds::regal2);
    app::leaveCode(ctx) = module.leaveCode;
    app::confirmationDialog(ctx).show();
}

}  // namespace games::words
