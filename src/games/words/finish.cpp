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

void putRewardsOnTheShelf(app::Context& ctx) {
    ctx.form1.get<ui::Picture>("Image28").show();
    ctx.form1.get<ui::Picture>("Image29").show();
}

// Loaded only once the rewards stand and the child's way on is open: a
// picture that can't be loaded then takes neither the win nor the way out.
void loadRewardPictures(app::Context& ctx) {
    ctx.loadPicture(ctx.form1.get<ui::Picture>("Image28"), assets::pictures::ei);
    ctx.loadPicture(ctx.form1.get<ui::Picture>("Image29"), assets::pictures::hase2);
}

// The timer stops first: a reward picture that can't be loaded ends the
// finish once, instead of every two seconds.
void Timer5Timer(app::Context& ctx) {
    finishTimer(ctx).setEnabled(false);
    ctx.sounds.playAsync(assets::sounds::osterhe);
    takeLettersOff(ctx);
    putRewardsOnTheShelf(ctx);
    harePicture(ctx).hide();
    eggPicture(ctx).hide();
    puzzle(ctx).hide();
    app::room(ctx).show();
    exitCircle(ctx).show();
    ctx.form1.window.require("Image26").hide();
    ctx.form1.window.require("Image27").hide();
    loadRewardPictures(ctx);
}

}  // namespace games::words
