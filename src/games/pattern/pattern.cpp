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

// Its pictures in the room: handler, place, looks, shown at start, stacking place.
constexpr ui::PictureFlags transparentAutoSize{.transparent = true, .autoSize = true};
constexpr ui::PictureFlags transparentStretched{.transparent = true, .stretch = true};
constexpr RoomEntry roomEntries[] = {
    {"Image4", RoomEvent::Click, Image6Click, {456, 264, 40, 40}, transparentAutoSize, true, 40},  // apple
    {"Image5", RoomEvent::Click, Image6Click, {400, 344, 40, 40}, transparentAutoSize, true, 50},  // banana
    {"Image6", RoomEvent::Click, Image6Click, {320, 344, 40, 40}, transparentAutoSize, true, 70},  // cherries
    {"Image7", RoomEvent::Click, Image6Click, {376, 296, 40, 40}, transparentAutoSize, true, 60},  // pear
    {"Image8", RoomEvent::Click, Image8Click, {96, 224, 41, 40}, transparentStretched, false, 90},  // the reward
};

// With the app builder open, the next finished round advances the stage.
void nextRoundAdvancesTheStage(app::Context& ctx) { roundsPlayed(ctx) = 10; }

constexpr app::TimerRow timers[] = {{"Timer2", 100}};  // the ball rolling along the row

}  // namespace

const Module module{
    .name = "pattern",
    .progressLine = 1,
    .leaveCode = 1,
    .screen = {"Panel2", {-104, 97, 433, 273}, 16713993, false, false, 20},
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
