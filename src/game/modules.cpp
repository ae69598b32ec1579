/*
 * Puts the program together from the shell's parts and the games listed in games::all(). The
 * screen panels come first, because the games' build functions look up their panel by name and add
 * elements to it. The handlers set here capture ctx by reference, so it must outlive the window
 * and the loop.
 */
#include "game/modules.h"

#include <vector>

#include "app/element_table.h"
#include "app/stored_pictures.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "games/module.h"
#include "shell/end_scene/end_scene.h"
#include "shell/intro/intro.h"
#include "shell/room/room.h"
#include "shell/selection/player_progress.h"
#include "shell/selection/selection.h"

namespace game {

namespace {

// The shell's and the games' screens, in stacking order.
void addScreens(app::TForm1& form) {
    std::vector<app::StackedRow> screens(form.shellScreens().begin(), form.shellScreens().end());
    // Merged before the sort, so a game's screen can lie between two of the shell's.
    for (const games::Module* game : games::all()) screens.push_back(game->screen);
    app::addElements(form.window, nullptr, app::inStackingOrder(std::move(screens)));
}

// The game window has one key slot; every game that reads keys hears them.
void wireGameKeys(app::Context& ctx) {
    ctx.form1.window.onKeyDown = [&ctx](const ui::KeyEvent& key) {
        // Eggs sets no keyDown, hence the test before the call.
        for (const games::Module* game : games::all())
            if (game->keyDown) game->keyDown(ctx, key);
    };
}

}  // namespace

void buildModules(app::Context& ctx) {
    addScreens(ctx.form1);
    shell::intro::build(ctx);
    shell::selection::build(ctx);
    shell::room::build(ctx);
    for (const games::Module* game : games::all()) game->build(ctx);
    wireGameKeys(ctx);
    shell::end_scene::build(ctx);
    // Comes after the builds, as elements like the maze's kafer must exist first.
    app::giveStoredPictures(ctx.form1.window);
    ctx.loop.afterEachHandler = [&ctx] { shell::selection::saveNewRewards(ctx); };
}

void quitFromWindowManager(app::Context& ctx) {
    shell::selection::saveBeforeForcedEnd(ctx);
    ctx.form2.FormClose();
}

}  // namespace game
