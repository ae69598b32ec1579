// The word puzzle as one module of the game: its panel, its ways in from
// the room, its way out through the dialog and its rewards on the shelf.
#include "games/words/words.h"

#include "app/screens.h"
#include "assets/file_names.h"
#include "games/words/handlers.h"
#include "games/words/state.h"
#include "ui/picture.h"

namespace games::words {

namespace {

void build(app::Context& ctx) {
    buildPuzzle(ctx);
    for (int n = firstLetter; n <= lastLetter; ++n) {
        ui::Label& l = letter(ctx, n);
        l.onMouseDown = [&ctx](ui::Element&, const ui::MouseEvent& m) { Label9MouseDown(ctx, m); };
        l.onMouseMove = [&ctx](ui::Element& sender, const ui::MouseEvent& m) { Label9MouseMove(ctx, sender, m); };
        l.onMouseUp = [&ctx](ui::Element& sender, const ui::MouseEvent&) { Label5MouseUp(ctx, sender); };
    }
    exitCircle(ctx).onMouseUp = [&ctx](ui::Element&, const ui::MouseEvent&) { Shape9MouseUp(ctx); };
    finishTimer(ctx).onTimer = [&ctx] { Timer5Timer(ctx); };
}

// Yes to leaving: a fresh puzzle next time; the shelf's egg gets its
// picture but is not shown. The letters stand at their homes already. The
// picture is loaded last, so that one that can't be loaded still lets the
// child back into the room.
void leaveYes(app::Context& ctx) {
    takeLettersOff(ctx);
    harePicture(ctx).hide();
    eggPicture(ctx).hide();
    app::room(ctx).show();
    puzzle(ctx).hide();
    ctx.loadPicture(ctx.form1.get<ui::Picture>("Image28"), assets::pictures::ei);
}

bool won(app::Context& ctx) { return ctx.form1.window.require("Image28").visible(); }

// The egg and the hare stand on the shelf. They are shown before their
// pictures are loaded: the egg is the won state, which a picture that can't
// be loaded must not take away.
void showWon(app::Context& ctx) {
    putRewardsOnTheShelf(ctx);
    ctx.form1.window.require("Image26").hide();
    ctx.form1.window.require("Image27").hide();
    loadRewardPictures(ctx);
}

// The hare and the egg that open the puzzle get their pictures only here.
void showNotWon(app::Context& ctx) {
    auto& hare = ctx.form1.get<ui::Picture>("Image26");
    auto& egg = ctx.form1.get<ui::Picture>("Image27");
    hare.show();
    ctx.loadPicture(hare, assets::pictures::hase);
    egg.show();
    ctx.loadPicture(egg, assets::pictures::ei);
}

// Its pictures in the room: stacking place, the picture, its event and handler.
constexpr ui::PictureFlags transparent{.transparent = true};
constexpr ui::PictureFlags transparentAutoSize{.transparent = true, .autoSize = true};
constexpr ui::PictureFlags transparentStretched{.transparent = true, .stretch = true};
constexpr RoomEntry roomEntries[] = {
    {150, app::picture("Image26", {360, 264, 41, 89}, transparentStretched), RoomEvent::Click, Image26Click},  // hare
    {160, app::picture("Image27", {432, 296, 41, 41}, transparent), RoomEvent::Click, Image26Click},  // egg
    {170, app::hidden(app::picture("Image28", {98, 120, 41, 41}, transparentStretched)), RoomEvent::Click, Image26Click},  // the reward: egg
    {180, app::hidden(app::picture("Image29", {107, 261, 31, 51}, transparentAutoSize)), RoomEvent::Click, Image26Click},  // the reward: hare
};

constexpr app::TimerRow timers[] = {{"Timer5", 2000}};  // the pause after the last letter

}  // namespace

const Module module{
    .name = "words",
    .progressLine = 5,
    .leaveCode = 6,
    .screen = {60, app::screenPanel("Panel9", {158, 401, 489, 321}, ui::colors::green)},
    .exit = "Shape9",
    .roomEntries = roomEntries,
    .timers = timers,
    .build = build,
    .leaveYes = leaveYes,
    .leaveNo = nullptr,
    .won = won,
    .showWon = showWon,
    .showNotWon = showNotWon,
};

}  // namespace games::words
