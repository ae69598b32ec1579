// The five stages, the stage change and the reward.
#include <algorithm>

#include "assets/file_names.h"

#include "app/screens.h"
#include "games/pattern/handlers.h"
#include "games/pattern/rules.h"
#include "games/pattern/state.h"
#include "ui/gauge.h"

namespace games::pattern {

namespace {

constexpr const char* roomFruits[] = {"Image4", "Image5", "Image6", "Image7"};

}  // namespace

void setRowSlots(app::Context& ctx, int stage) {
    const Stage& s = stageRules(stage);
    for (int n = 1; n <= 8; ++n) fruitSlot(ctx, n) = s.rowSlots[std::size_t(n - 1)];
}

void NextStage(app::Context& ctx) {
    int& current = stage(ctx);
    if (current == 0) return;
    current = std::min(current + 1, lastStage);
    const Stage& s = stageRules(current);
    setRowSlots(ctx, current);
    ui::Element& choiceFrame = ctx.form1.window.require("Bevel1");
    choiceFrame.setSize(s.choiceFrameWidth, choiceFrame.height());
    tile(ctx, 11).setVisible(s.threeChoices);
    NewPattern(ctx);
}

void resetToStageZero(app::Context& ctx) {
    ctx.form1.get<ui::Gauge>("Gauge1").setValue(0);
    setRowSlots(ctx, 0);
    stage(ctx) = 0;
}

// A missing "muster.bmp" stops the reward at the load: the board then stays
// on the screen with its old slots and stage.
void giveReward(app::Context& ctx) {
    ctx.form1.get<ui::Gauge>("Gauge1").setValue(0);
    auto& reward = ctx.form1.get<ui::Picture>("Image8");
    if (!reward.visible()) ctx.sounds.playAsync(assets::sounds::muster2);
    for (const char* fruit : roomFruits) ctx.form1.window.require(fruit).hide();
    reward.show();
    ctx.loadPicture(reward, assets::pictures::muster);
    resetToStageZero(ctx);
    app::room(ctx).show();
    ctx.form1.panel("Panel2").hide();
}

}  // namespace games::pattern
