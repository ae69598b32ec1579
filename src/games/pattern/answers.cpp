// A choice tile is clicked.
#include "games/pattern/handlers.h"
#include "games/pattern/state.h"
#include "sound/feedback.h"
#include "ui/gauge.h"

namespace games::pattern {

// The running ball is the only thing that holds back a second answer.
void x9Click(app::Context& ctx, ui::Element& sender) {
    ctx.seedRandom();
    if (ballTimer(ctx).enabled()) return;
    auto& chosen = dynamic_cast<ui::Picture&>(sender);
    if (fruitSlot(ctx, tileNumber(chosen)) != fruitSlot(ctx, 8)) {
        sound::oopsDraw(ctx.sounds, ctx.random(), sound::Rule::Redraw, sound::Mode::Async);
        return;
    }
    ballTimer(ctx).setEnabled(true);
    sound::praiseDraw(ctx.sounds, ctx.random(), sound::Rule::Redraw, sound::Mode::Async);
    copyArea(ctx.form1.get<ui::Picture>("kontrollim"), chosen, innerSquare);
    auto& gauge = ctx.form1.get<ui::Gauge>("Gauge1");
    gauge.setValue(gauge.value() + 1);
}

}  // namespace games::pattern
