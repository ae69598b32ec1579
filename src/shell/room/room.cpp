#include "shell/room/room.h"

#include <algorithm>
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

constexpr ui::PictureFlags opaque{};
constexpr ui::PictureFlags opaqueAutoSize{.autoSize = true};
constexpr ui::PictureFlags transparent{.transparent = true};
constexpr ui::PictureFlags transparentStretched{.transparent = true, .stretch = true};

// The room's own pictures: name, place, looks, shown at start, clickable,
// stacking place. The games' pictures lie between and above them.
constexpr RoomObject ownObjects[] = {
    {"Image1", {-8, -32, 659, 389}, opaqueAutoSize, true, false, 10},       // the room
    {"Image2", {240, 208, 33, 76}, transparentStretched, true, false, 20},  // the player's figure
    {"Image3", {529, 103, 73, 218}, opaque, true, true, 30},                // the door
    {"Image11", {40, 104, 187, 261}, transparent, true, false, 80},         // the shelf
};

// The room's and the games' pictures, in stacking order: later ones on top.
std::vector<RoomObject> roomObjects() {
    std::vector<RoomObject> objects(std::begin(ownObjects), std::end(ownObjects));
    for (const games::Module* game : games::all())
        for (const games::RoomEntry& e : game->roomEntries)
            objects.push_back({e.element, e.bounds, e.looks, e.shownAtStart, true, e.stacking});
    // the browser's library has no std::ranges::sort yet
    std::sort(objects.begin(), objects.end(), [](const RoomObject& a, const RoomObject& b) { return a.stacking < b.stacking; });
    return objects;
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
            ui::Element& object = ctx.form1.window.require(entry.element);
            auto handler = entry.handler;
            if (entry.event == games::RoomEvent::Click)
                object.onClick = [&ctx, handler](ui::Element& sender) { handler(ctx, sender); };
            else
                object.onMouseUp = [&ctx, handler](ui::Element& sender, const ui::MouseEvent&) { handler(ctx, sender); };
        }
}

}  // namespace

std::span<const RoomObject> ownRoomObjects() { return ownObjects; }

void build(app::Context& ctx) {
    auto& w = ctx.form1.window;
    auto& panel = ctx.form1.panel("Panel1");
    for (const RoomObject& o : roomObjects()) {
        auto& picture = w.add<ui::Picture>(&panel, std::string(o.name), o.bounds, o.flags);
        picture.setVisible(o.shown);
        if (o.clickable) picture.cursor = ui::cursors::handPoint;
    }
    w.require("Image3").onClick = [&ctx](ui::Element&) { Image3Click(ctx); };
    wireGameEntries(ctx);
    ctx.form1.Timer1.onTimer = [&ctx] { Timer1Timer(ctx); };
    buildDialog(ctx);
}

}  // namespace shell::room
