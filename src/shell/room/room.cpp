#include "shell/room/room.h"

#include "app/screens.h"
#include "app/unit1.h"
#include "assets/file_names.h"
#include "games/module.h"
#include "shell/end_scene/end_scene.h"
#include "shell/room/dialog.h"
#include "ui/picture.h"

namespace shell::room {

namespace {

struct RoomObject {
    const char* name;
    ui::Rect bounds;  // in Panel1
    ui::PictureFlags flags;
    bool shown;
    bool clickable;
};

constexpr ui::PictureFlags opaque{};
constexpr ui::PictureFlags opaqueAutoSize{.autoSize = true};
constexpr ui::PictureFlags transparent{.transparent = true};
constexpr ui::PictureFlags transparentStretched{.transparent = true, .stretch = true};
constexpr ui::PictureFlags transparentAutoSize{.transparent = true, .autoSize = true};

// In painting order, later ones on top: name, place, looks, shown at start, clickable.
constexpr RoomObject roomObjects[] = {
    {"Image1", {-8, -32, 659, 389}, opaqueAutoSize, true, false},        // the room
    {"Image2", {240, 208, 33, 76}, transparentStretched, true, false},   // the player's figure
    {"Image3", {529, 103, 73, 218}, opaque, true, true},                 // the door
    {"Image4", {456, 264, 40, 40}, transparentAutoSize, true, true},     // apple
    {"Image5", {400, 344, 40, 40}, transparentAutoSize, true, true},     // banana
    {"Image7", {376, 296, 40, 40}, transparentAutoSize, true, true},     // pear
    {"Image6", {320, 344, 40, 40}, transparentAutoSize, true, true},     // cherries
    {"Image11", {40, 104, 187, 261}, transparent, true, false},          // the shelf
    {"Image8", {96, 224, 41, 40}, transparentStretched, false, true},    // pattern-game reward
    {"Image20", {264, 320, 44, 41}, transparent, true, true},            // locomotive
    {"Image21", {146, 214, 38, 33}, transparentStretched, false, true},  // shape-puzzle reward
    {"Image23", {310, 257, 44, 41}, transparentAutoSize, true, true},    // eggs
    {"Image24", {112, 168, 41, 41}, transparentAutoSize, false, true},   // egg-hunt reward
    {"Image25", {366, 246, 44, 28}, transparent, true, true},            // beetle, on the shelf once the maze is won
    {"Image26", {360, 264, 41, 89}, transparentStretched, true, true},   // hare
    {"Image27", {432, 296, 41, 41}, transparent, true, true},            // egg
    {"Image28", {98, 120, 41, 41}, transparentStretched, false, true},   // word-puzzle reward: egg
    {"Image29", {107, 261, 31, 51}, transparentAutoSize, false, true},   // word-puzzle reward: hare
};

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
        // the next finished round of the pattern game advances its stage
        ctx.form1.Notiz1.Integer2 = 10;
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

void build(app::Context& ctx) {
    auto& w = ctx.form1.window;
    auto& panel = ctx.form1.panel("Panel1");
    for (const RoomObject& o : roomObjects) {
        auto& picture = w.add<ui::Picture>(&panel, o.name, o.bounds, o.flags);
        picture.setVisible(o.shown);
        if (o.clickable) picture.cursor = ui::cursors::handPoint;
    }
    w.require("Image3").onClick = [&ctx](ui::Element&) { Image3Click(ctx); };
    wireGameEntries(ctx);
    ctx.form1.Timer1.onTimer = [&ctx] { Timer1Timer(ctx); };
    buildDialog(ctx);
}

}  // namespace shell::room
