// The ball carries a right answer up to the gap; its last tick ends the round.
#include "games/pattern/handlers.h"
#include "games/pattern/rules.h"
#include "games/pattern/state.h"
#include "ui/gauge.h"
#include "ui/shape.h"

namespace games::pattern {

namespace {

// Ball steps: 0 rolling left, 1 rolling up, 2 … 11 the answer stands in the gap.
constexpr int rollingLeft = 0;
constexpr int rollingUp = 1;
constexpr int answerShown = 2;
constexpr int roundOver = 12;
constexpr int ballSpeed = 3;

void endRound(app::Context& ctx, ui::Element& ball) {
    ball.moveTo(ballHome.x, ballHome.y);
    ballStep(ctx) = rollingLeft;
    ballTimer(ctx).setEnabled(false);
    int& rounds = roundsPlayed(ctx);
    ++rounds;
    copyArea(tile(ctx, 8), ctx.form1.get<ui::Picture>("leer"), innerSquare);
    if (ctx.form1.get<ui::Gauge>("Gauge1").value() >= gaugeFull) giveReward(ctx);
    if (rounds >= roundsPerStage) {
        NextStage(ctx);
        rounds = 0;
    } else {
        NewPattern(ctx);
    }
}

}  // namespace

// One tick can pass from one step to the next: the ball turns the corner
// and climbs in the same tick.
void Timer2Timer(app::Context& ctx) {
    int& step = ballStep(ctx);
    ui::Element& ball = ctx.form1.window.require("Shape5");
    const ui::Element& corner = ctx.form1.window.require("l1");
    if (step == rollingLeft) {
        ball.setLeft(ball.left() - ballSpeed);
        if (ball.left() <= corner.left()) step = rollingUp;
    }
    if (step == rollingUp) {
        ball.setTop(ball.top() - ballSpeed);
        if (ball.top() <= corner.top()) step = answerShown;
    }
    if (step < answerShown) return;
    if (step == answerShown) copyArea(tile(ctx, 8), ctx.form1.get<ui::Picture>("kontrollim"), innerSquare);
    ++step;
    if (step < roundOver) return;
    endRound(ctx, ball);
}

}  // namespace games::pattern
