#include "shell/room/room.h"

#include <iterator>
#include <string>
#include <vector>

#include "app/screens.h"
#include "app/unit1.h"
#include "assets/file_names.h"
#include "games/module.h"
#include "shell/end_scene/end_scene.h"
#include "shell/room/dialog.h"
#include "ui/picture.h"

namespace shell::room {

namespace {

constexpr ui::PictureFlags opaqueAutoSize{.autoSize = true};
constexpr ui::PictureFlags transparent{.transparent = true};
constexpr ui::PictureFlags transparentStretched{.transparent = true, .stretch = true};

// The room's own pictures with their stacking places; the games' pictures
// lie between and above them.
constexpr app::StackedRow ownObjects[] = {
    {10, app::picture("Image1", {-8, -32, 659, 389}, opaqueAutoSize)},         // the room
    {20, app::picture("Image2", {240, 208, 33, 76}, transparentStretched)},    // the player's figure
    {30, app::pointing(app::picture("Image3", {529, 103, 73, 218}))},          // the door
    {80, app::picture("Image11", {40, 104, 187, 261}, transparent)},           // the shelf
};

// The room's and the games' pictures, in stacking order: later ones on top.
// A game's pictures open it, and show so with the hand.
std::vector<app::ElementRow> roomObjects() {
    std::vector<app::StackedRow> objects(std::begin(ownObjects), std::end(ownObjects));
    for (const games::Module* game : games::all())
        for (const games::RoomEntry& e : game->roomEntries) objects.push_back({e.stacking, app::pointing(e.picture)});
    return app::inStackingOrder(std::move(objects));
}

// The door asks whether to quit; the room goes while the question stands.
void Image3Click(app::Context& ctx) {
    app::leaveCode(ctx) = leaveCodes::quit;
    app::confirmationDialog(ctx).show();
    app::room(ctx).hide();
    ctx.sounds.playAsync(assets::sounds::beenden);
}

void welcome(app::Context& ctx) {
    ctx.form1.Timer1.tag = 1;
    if (ctx.platform.appBuilderWindowExists()) {
        for (const games::Module* game : games::all())
            if (game->welcomeInBuilder) game->welcomeInBuilder(ctx);
        return;
    }
    ctx.sounds.playSync(assets::sounds::sp);
    ctx.sounds.playSync(assets::sounds::gut);
    ctx.sounds.playSync(assets::sounds::auf);
}

// The first tick welcomes the player; the later ones look for the end.
void Timer1Timer(app::Context& ctx) {
    if (ctx.form1.Timer1.tag == 0)
        welcome(ctx);
    else
        end_scene::completionTest(ctx);
}

// Each game's room objects get the game's handlers.
void wireGameEntries(app::Context& ctx) {
    for (const games::Module* game : games::all())
        for (const games::RoomEntry& entry : game->roomEntries) {
            ui::Element& object = ctx.form1.window.require(entry.picture.name);
            auto handler = entry.handler;
            if (entry.event == games::RoomEvent::Click)
                object.onClick = [&ctx, handler](ui::Element& sender) { handler(ctx, sender); };
            else
                object.onMouseUp = [&ctx, handler](ui::Element& sender, const ui::MouseEvent&) { handler(ctx, sender); };
        }
}

}  // namespace

std::span<const app::StackedRow> ownRoomObjects() { return ownObjects; }

void build(app::Context& ctx) {
    auto& w = ctx.form1.window;
    app::addElements(w, &ctx.form1.panel("Panel1"), roomObjects());
    w.require("Image3").onClick = [&ctx](ui::Element&) { Image3Click(ctx); };
    wireGameEntries(ctx);
    ctx.form1.Timer1.onTimer = [&ctx] { Timer1Timer(ctx); };
    buildDialog(ctx);
}

}  // namespace shell::room
