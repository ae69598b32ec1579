#include "game/modules.h"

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

void buildModules(app::Context& ctx) {
    shell::intro::build(ctx);
    shell::selection::build(ctx);
    shell::room::build(ctx);
    for (const games::Module* game : games::all()) game->build(ctx);
    shell::end_scene::build(ctx);
    app::giveStoredPictures(ctx.form1.window);
    ctx.loop.afterEachHandler = [&ctx] { shell::selection::saveNewRewards(ctx); };
}

void quitFromWindowManager(app::Context& ctx) {
    shell::selection::saveBeforeForcedEnd(ctx);
    ctx.form2.FormClose();
}

}  // namespace game
