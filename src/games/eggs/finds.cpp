// A click in the hunt: beside the eggs, or on one of them.
#include "app/screens.h"
#include "assets/file_names.h"
#include "games/eggs/handlers.h"
#include "games/eggs/state.h"
#include "sound/feedback.h"
#include "ui/picture.h"

namespace games::eggs {

namespace {

// The room comes back with the eggs on the shelf.
void winHunt(app::Context& ctx) {
    hideAllFrames(ctx);
    huntPanel(ctx).hide();
    app::room(ctx).show();
    ctx.sounds.playAsync(assets::sounds::eier2);
    putEggsOnTheShelf(ctx);
}

}  // namespace

// The room's eggs go before the reward's picture is loaded: a picture that
// can't be loaded leaves the reward standing empty, never both.
void putEggsOnTheShelf(app::Context& ctx) {
    ctx.form1.window.require("Image23").hide();
    auto& reward = ctx.form1.get<ui::Picture>("Image24");
    reward.show();
    ctx.loadPicture(reward, assets::pictures::eier);
}

void hideAllFrames(app::Context& ctx) {
    for (const app::ElementRow& m : markers) hideFrame(marker(ctx, m.name));
}

void Image22MouseUp(app::Context& ctx) {
    sound::oopsDraw(ctx.sounds, ctx.random(), sound::Rule::Silence, sound::Mode::Async);
}

// Every marker's release. A marker counts once until the frames are hidden
// again. The marker of the winning find keeps its frame for the next visit.
void Shape12MouseUp(app::Context& ctx, ui::Element& sender) {
    auto& found = dynamic_cast<ui::Shape&>(sender);
    if (!frameShown(found)) {
        sound::praiseDraw(ctx.sounds, ctx.random(), sound::Rule::Silence, sound::Mode::Sync);
        if (++eggCounter(ctx) == winningFind) winHunt(ctx);
    }
    showFrame(found);
}

}  // namespace games::eggs
