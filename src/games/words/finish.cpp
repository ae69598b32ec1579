// Both words are complete: two seconds later the puzzle starts afresh and
// its rewards stand on the shelf.
#include "app/screens.h"
#include "assets/file_names.h"
#include "games/words/handlers.h"
#include "games/words/state.h"

namespace games::words {

void takeLettersOff(app::Context& ctx) {
    for (int n = firstLetter; n <= lastLetter; ++n) letter(ctx, n).show();
    for (int n = firstTarget; n <= lastTarget; ++n) target(ctx, n).setColor(ui::colors::white);
}

// The timer stops first: a reward picture that can't be loaded ends the
// finish once, instead of every two seconds. The rewards are shown and the
// child is back in the room before their pictures are loaded, so that a
// picture that can't be loaded takes neither the win nor the way out.
void Timer5Timer(app::Context& ctx) {
    ctx.form1.Timer5.setEnabled(false);
    ctx.sounds.playAsync(assets::sounds::osterhe);
    takeLettersOff(ctx);
    auto& eggReward = ctx.form1.get<ui::Picture>("Image28");
    auto& hareReward = ctx.form1.get<ui::Picture>("Image29");
    eggReward.show();
    hareReward.show();
    harePicture(ctx).hide();
    eggPicture(ctx).hide();
    puzzle(ctx).hide();
    app::room(ctx).show();
    exitCircle(ctx).show();
    ctx.form1.window.require("Image26").hide();
    ctx.form1.window.require("Image27").hide();
    ctx.loadPicture(eggReward, assets::pictures::ei);
    ctx.loadPicture(hareReward, assets::pictures::hase2);
}

}  // namespace games::words
