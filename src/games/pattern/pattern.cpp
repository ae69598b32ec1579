// The pattern game as one module of the game: its board, its ways in from
// the room, its way out through the dialog and its reward on the shelf.
#include "games/pattern/pattern.h"

#include "app/screens.h"
#include "assets/file_names.h"
#include "games/pattern/handlers.h"
#include "games/pattern/state.h"

namespace games::pattern {

namespace {

constexpr const char* roomFruits[] = {"Image4", "Image5", "Image6", "Image7"};

void build(app::Context& ctx) {
    buildBoard(ctx);
    for (int n : {9, 10, 11})
        tile(ctx, n).onClick = [&ctx](ui::Element& sender) { x9Click(ctx, sender); };
    ballTimer(ctx).onTimer = [&ctx] { Timer2Timer(ctx); };
    ctx.form1.window.require("Shape6").onMouseUp = [&ctx](ui::Element&, const ui::MouseEvent&) { Shape6MouseUp(ctx); };
    ctx.form1.panel("Panel2").onResize = [&ctx](ui::Element&) { Panel2Resize(ctx); };
    ctx.form1.showSteps.push_back([&ctx] { firstBoardSetUp(ctx); });
}

// Yes to leaving: the game starts again from stage 0 next time.
void leaveYes(app::Context& ctx) {
    ctx.sounds.playAsync(assets::sounds::ja);
    resetToStageZero(ctx);
    app::room(ctx).show();
    ctx.form1.panel("Panel2").hide();
}

bool won(app::Context& ctx) { return ctx.form1.window.require("Image8").visible(); }

// The same state that winning leaves.
void showWon(app::Context& ctx) {
    for (const char* fruit : roomFruits) ctx.form1.window.require(fruit).hide();
    ctx.form1.window.require("Image8").show();
    resetToStageZero(ctx);
}

// Its pictures in the room: stacking place, the picture, its event and handler.
constexpr ui::PictureFlags transparentAutoSize{.transparent = true, .autoSize = true};
constexpr ui::PictureFlags transparentStretched{.transparent = true, .stretch = true};
constexpr RoomEntry roomEntries[] = {
    {40, app::picture("Image4", {456, 264, 40, 40}, transparentAutoSize), RoomEvent::Click, Image6Click},  // apple
    {50, app::picture("Image5", {400, 344, 40, 40}, transparentAutoSize), RoomEvent::Click, Image6Click},  // banana
    {70, app::picture("Image6", {320, 344, 40, 40}, transparentAutoSize), RoomEvent::Click, Image6Click},  // cherries
    {60, app::picture("Image7", {376, 296, 40, 40}, transparentAutoSize), RoomEvent::Click, Image6Click},  // pear
    {90, app::hidden(app::picture("Image8", {96, 224, 41, 40}, transparentStretched)), RoomEvent::Click, Image8Click, assets::pictures::muster},  // the reward
};

// With the app builder open, the next finished round advances the stage.
void nextRoundAdvancesTheStage(app::Context& ctx) { roundsPlayed(ctx) = 10; }

constexpr app::TimerRow timers[] = {{"Timer2", 100}};  // the ball rolling along the row

}  // namespace

const Module module{
    .name = "pattern",
    .progressLine = 1,
    .leaveCode = 1,
    .screen = {20, app::screenPanel("Panel2", {-104, 97, 433, 273}, 16713993)},
    .exit = "Shape6",
    .roomEntries = roomEntries,
    .timers = timers,
    .build = build,
    .leaveYes = leaveYes,
    .leaveNo = nullptr,
    .won = won,
    .showWon = showWon,
    .showNotWon = nullptr,
    .restoredBeforeRoomTimer = true,
    .welcomeInBuilder = nextRoundAdvancesTheStage,
};

}  // namespace games::pattern
