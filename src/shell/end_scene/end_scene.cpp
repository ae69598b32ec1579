#include "shell/end_scene/end_scene.h"

#include "app/element_table.h"
#include "app/screens.h"
#include "app/unit1.h"
#include "assets/catalogue.h"
#include "assets/file_names.h"
#include "games/module.h"
#include "shell/goodbye.h"
#include "shell/selection/player_progress.h"
#include "ui/picture.h"

namespace shell::end_scene {

namespace {

// Timer6's Tag.
namespace phase {
constexpr int opening = 0;
constexpr int capRising = 1;
constexpr int ending = 2;
}  // namespace phase

constexpr ui::Point scenePlace{184, 88};
constexpr int completionTestInterval = 2000;
constexpr int capStep = 2;
constexpr int capHighest = 12;  // the cap stops at the first top at or above this
constexpr int lastWait = 4000;

// In painting order in Panel10: the chick, then the two halves of the shell closing over it.
constexpr app::ElementRow scenePictures[] = {
    app::storedPicture("Image32", {101, 58, 105, 105}),  // the chick
    app::storedPicture("Image30", {88, 96, 97, 95}),     // the lower half of the shell
    app::storedPicture("Image31", {94, 55, 105, 105}),   // the cap
};

ui::Panel& scene(app::Context& ctx) { return ctx.form1.panel("Panel10"); }

bool everyGameWon(app::Context& ctx) {
    for (const games::Module* game : games::all())
        if (!game->won(ctx)) return false;
    return true;
}

// The scene is only started where the child sees it: with the room as the
// top screen. A game opened from the room (the maze keeps the room beneath
// it) or the dialog lie above the scene's panel, and the scene would play
// out of sight behind them; the test comes again on the next tick, once the
// child is back in the room.
bool roomOnTop(app::Context& ctx) {
    const ui::Panel& room = app::room(ctx);
    if (!room.visible()) return false;
    bool above = false;
    for (const auto& panel : ctx.form1.window.elements()) {
        if (panel.get() == &room) {
            above = true;
        } else if (above && panel.get() != &scene(ctx) && panel->visible()) {
            return false;
        }
    }
    return true;
}

// A game's closing words, not waited for, are heard to their end before the surprise.
void startScene(app::Context& ctx) {
    ctx.sounds.awaitEndOfPlaying();
    ctx.form1.Timer6.setEnabled(true);
    ctx.form1.Timer1.setEnabled(false);
    scene(ctx).moveTo(scenePlace.x, scenePlace.y);
    scene(ctx).show();
    ctx.sounds.playSync(assets::sounds::uberrasch);
}

// The timer is stopped first, so that nothing can end the game twice.
void endTheGame(app::Context& ctx) {
    ctx.form1.Timer6.setEnabled(false);
    saveAndSayGoodbye(ctx, selection::clearProgress);
}

// The cap rises until its top is at the highest place; the test comes
// after the move, so it stops at 11.
void raiseTheCap(app::Context& ctx) {
    ui::Element& cap = ctx.form1.window.require("Image31");
    cap.setTop(cap.top() - capStep);
    if (cap.top() > capHighest) return;
    ctx.form1.Timer6.tag = phase::ending;
    ctx.form1.Timer6.setInterval(lastWait);
    ctx.sounds.playAsync(assets::sounds::piep);
}

// The room stays visible but no longer reacts to the mouse.
void openTheScene(app::Context& ctx) {
    app::room(ctx).setEnabled(false);
    ctx.sounds.playSync(assets::sounds::oh);
    ctx.form1.Timer6.tag = phase::capRising;
}

// Each phase is tested in turn, from the last to the first, so that a tick
// that ends a phase does not also run the one before it.
void Timer6Timer(app::Context& ctx) {
    runtime::Timer& timer = ctx.form1.Timer6;
    if (timer.tag == phase::ending) endTheGame(ctx);
    if (timer.tag == phase::capRising) raiseTheCap(ctx);
    if (timer.tag == phase::opening) openTheScene(ctx);
}

}  // namespace

void build(app::Context& ctx) {
    app::addElements(ctx.form1.window, &scene(ctx), scenePictures);
    ctx.form1.Timer6.onTimer = [&ctx] { Timer6Timer(ctx); };
}

void completionTest(app::Context& ctx) {
    ctx.form1.Timer1.setInterval(completionTestInterval);
    if (everyGameWon(ctx) && roomOnTop(ctx)) startScene(ctx);
}

}  // namespace shell::end_scene
