// The ball carries a right answer up to the gap; its last tick ends the round.
#include "games/pattern/handlers.h"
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
constexpr int roundsPerStage = 5;

void endRound(app::Context& ctx, ui::Element& ball) {
    app::TNotiz& notiz = ctx.form1.Notiz1;
    ball.moveTo(ballHome.x, ballHome.y);
    notiz.Integer1 = rollingLeft;
    ctx.form1.Timer2.setEnabled(false);
    ++notiz.Integer2;
    copyArea(tile(ctx, 8), ctx.form1.get<ui::Picture>("leer"), innerSquare);
    if (ctx.form1.get<ui::Gauge>("Gauge1").value() >= gaugeFull) giveReward(ctx);
    if (notiz.Integer2 >= roundsPerStage) {
        NextStage(ctx);
        notiz.Integer2 = 0;
    } else {
        NewPattern(ctx);
    }
}

}  // namespace

// One tick can pass from one step to the next: the ball turns the corner
// and climbs in the same tick.
void Timer2Timer(app::Context& ctx) {
    int& step = ctx.form1.Notiz1.Integer1;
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
