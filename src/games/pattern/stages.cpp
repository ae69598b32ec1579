// The five stages, the stage change and the reward.
#include <algorithm>
#include <array>

#include "games/pattern/handlers.h"
#include "games/pattern/pattern.h"
#include "ui/gauge.h"

namespace games::pattern {

namespace {

struct Stage {
    std::array<int, 8> rowSlots;  // x1 … x8; x8's slot is the right answer
    int choiceFrameWidth;         // Bevel1 around two or three choices
    bool threeChoices;
};

constexpr int lastStage = 5;

// Stage 0 follows a win or leaving: it plays like stage 1 and never moves on.
constexpr std::array<Stage, lastStage + 1> stages{{
    {{1, 0, 1, 0, 1, 0, 1, 0}, twoChoicesFrameWidth, false},  // 0
    {{1, 0, 1, 0, 1, 0, 1, 0}, twoChoicesFrameWidth, false},  // 1: A B A B A B A ?
    {{1, 0, 0, 1, 0, 0, 1, 0}, twoChoicesFrameWidth, false},  // 2: A B B A B B A ?
    {{1, 1, 0, 0, 1, 1, 0, 0}, twoChoicesFrameWidth, false},  // 3: A A B B A A B ?
    {{1, 0, 2, 1, 0, 2, 1, 0}, 137, true},                   // 4: A B C A B C A ?
    {{1, 0, 2, 2, 1, 0, 2, 2}, 137, true},                   // 5: A B C C A B C ?
}};

constexpr const char* roomFruits[] = {"Image4", "Image5", "Image6", "Image7"};

}  // namespace

void setRowSlots(app::Context& ctx, int stage) {
    const Stage& s = stages[std::size_t(std::clamp(stage, 0, lastStage))];
    for (int n = 1; n <= 8; ++n) tile(ctx, n).tag = s.rowSlots[std::size_t(n - 1)];
}

void NextStage(app::Context& ctx) {
    int& stage = ctx.form1.Tag;
    if (stage == 0) return;
    stage = std::min(stage + 1, lastStage);
    const Stage& s = stages[std::size_t(stage)];
    setRowSlots(ctx, stage);
    ui::Element& choiceFrame = ctx.form1.window.require("Bevel1");
    choiceFrame.setSize(s.choiceFrameWidth, choiceFrame.height());
    tile(ctx, 11).setVisible(s.threeChoices);
    NewPattern(ctx);
}

void resetToStageZero(app::Context& ctx) {
    ctx.form1.get<ui::Gauge>("Gauge1").setValue(0);
    setRowSlots(ctx, 0);
    ctx.form1.Tag = 0;
}

// A missing "muster.bmp" stops the reward at the load: the board then stays
// on the screen with its old slots and stage.
void giveReward(app::Context& ctx) {
    ctx.form1.get<ui::Gauge>("Gauge1").setValue(0);
    ui::Window& window = ctx.form1.window;
    auto* reward = dynamic_cast<ui::Picture*>(window.find("Image8"));
    if (reward && !reward->visible()) ctx.sounds.playAsync("muster2.wav");
    for (const char* fruit : roomFruits)
        if (ui::Element* e = window.find(fruit)) e->hide();
    if (reward) {
        reward->show();
        ctx.loadPicture(*reward, "muster.bmp");
    }
    resetToStageZero(ctx);
    ctx.form1.panel("Panel1").show();
    ctx.form1.panel("Panel2").hide();
}

}  // namespace games::pattern
