// The egg hunt as one module of the game: its panel, its ways in from the
// room, its way out through the dialog and its reward on the shelf.
#include "games/eggs/eggs.h"

#include "app/screens.h"
#include "games/eggs/handlers.h"
#include "games/eggs/state.h"
#include "ui/picture.h"

namespace games::eggs {

namespace {

void build(app::Context& ctx) {
    buildHunt(ctx);
    ctx.form1.get<ui::Picture>("Image22").onMouseUp = [&ctx](ui::Element&, const ui::MouseEvent&) { Image22MouseUp(ctx); };
    for (const app::ElementRow& m : markers)
        marker(ctx, m.name).onMouseUp = [&ctx](ui::Element& sender, const ui::MouseEvent&) { Shape12MouseUp(ctx, sender); };
    ctx.form1.get<ui::Shape>("Shape30").onMouseUp = [&ctx](ui::Element&, const ui::MouseEvent&) { Shape30MouseUp(ctx); };
    ctx.form1.showSteps.push_back([&ctx] { loadHuntPicture(ctx); });
}

// Yes to leaving: the count stays for the next visit.
void leaveYes(app::Context& ctx) {
    hideAllFrames(ctx);
    huntPanel(ctx).hide();
    app::room(ctx).show();
}

bool won(app::Context& ctx) { return ctx.form1.window.require("Image24").visible(); }

// Its pictures in the room: stacking place, the picture, its event and handler.
constexpr ui::PictureFlags transparentAutoSize{.transparent = true, .autoSize = true};
constexpr RoomEntry roomEntries[] = {
    {120, app::picture("Image23", {310, 257, 44, 41}, transparentAutoSize), RoomEvent::MouseUp, Image23MouseUp},  // eggs
    {130, app::hidden(app::picture("Image24", {112, 168, 41, 41}, transparentAutoSize)), RoomEvent::MouseUp, Image23MouseUp},  // the reward
};

}  // namespace

const Module module{
    .name = "eggs",
    .progressLine = 3,
    .leaveCode = 4,
    .screen = {50, app::withRaisedEdge(app::screenPanel("Panel7", {-168, 210, 525, 464}, ui::colors::buttonFace))},
    .exit = "Shape30",
    .roomEntries = roomEntries,
    .build = build,
    .leaveYes = leaveYes,
    .leaveNo = nullptr,
    .won = won,
    .showWon = putEggsOnTheShelf,
    .showNotWon = nullptr,
};

}  // namespace games::eggs
