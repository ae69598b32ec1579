// A letter is let go: onto the first empty target of its kind that it
// overlaps, or back home; then the two words are checked.
#include <stdexcept>
#include <vector>

#include "assets/file_names.h"
#include "games/words/handlers.h"
#include "games/words/rules.h"
#include "games/words/state.h"
#include "sound/feedback.h"

namespace games::words {

namespace {

// The target that takes the letter, testing f1 … f16 in number order.
ui::Label* targetFor(app::Context& ctx, const ui::Label& dropped) {
    std::vector<Target> view;
    for (int n = firstTarget; n <= lastTarget; ++n) {
        const ui::Label& t = target(ctx, n);
        view.push_back({t.bounds(), t.text(), isEmpty(t)});
    }
    const auto taking = takingTarget(dropped.bounds(), dropped.text(), view);
    return taking ? &target(ctx, firstTarget + int(*taking)) : nullptr;
}

int filledTargets(app::Context& ctx, int first, int last) {
    int filled = 0;
    for (int n = first; n <= last; ++n) filled += !isEmpty(target(ctx, n));
    return filled;
}

// Each word is announced once: its picture, shown afterwards, says it was.
void checkWords(app::Context& ctx) {
    if (filledTargets(ctx, firstTarget, lastHareTarget) == int(hareWord.size()) && !harePicture(ctx).visible()) {
        ctx.loadPicture(harePicture(ctx), assets::pictures::haseInPuzzle);
        ctx.sounds.playSync(assets::sounds::osterhase);
        harePicture(ctx).show();
    }
    if (filledTargets(ctx, lastHareTarget + 1, lastTarget) == int(eggWord.size()) && !eggPicture(ctx).visible()) {
        ctx.loadPicture(eggPicture(ctx), assets::pictures::ei);
        ctx.sounds.playSync(assets::sounds::osterei);
        eggPicture(ctx).show();
    }
    if (harePicture(ctx).visible() && eggPicture(ctx).visible()) {
        exitCircle(ctx).hide();
        finishTimer(ctx).setEnabled(true);
    }
}

}  // namespace

ui::Point homeOf(app::Context& ctx, const ui::Element& letter) {
    const auto& homes = values(ctx).homes;
    const auto home = homes.find(letter.name());
    if (home == homes.end()) throw std::logic_error(letter.name() + " has no home");
    return home->second;
}

// Any button drops. The letter stays in sight where it was dropped until
// the praise has been heard.
void Label5MouseUp(app::Context& ctx, ui::Element& sender) {
    auto& dropped = dynamic_cast<ui::Label&>(sender);
    if (ui::Label* taking = targetFor(ctx, dropped)) {
        sound::praiseDraw(ctx.sounds, ctx.random(), sound::Rule::Silence, sound::Mode::Sync);
        dropped.hide();
        taking->setColor(dropped.color());
    }
    const ui::Point home = homeOf(ctx, dropped);
    dropped.moveTo(home.x, home.y);
    checkWords(ctx);
}

}  // namespace games::words
