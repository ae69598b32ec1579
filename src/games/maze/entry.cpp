// The way in from the room and the way out through the dialog.
#include "app/screens.h"
#include "assets/file_names.h"
#include "games/maze/handlers.h"
#include "games/maze/maze.h"
#include "games/maze/state.h"

namespace games::maze {

// The room stays shown beneath, the birds go on from where they stood, and a
// step left over from an earlier key moves the beetle from the first tick on.
void Image25Click(app::Context& ctx, ui::Element&) {
    beetle(ctx).moveTo(beetleStart.x, beetleStart.y);
    ctx.sounds.playAsync(assets::sounds::kafer);
    ui::Panel& screen = mazeScreen(ctx);
    screen.show();
    screen.moveTo(mazePlace.x, mazePlace.y);
    Values& v = values(ctx);
    v.feindStep = -birdSpeed;
    v.feind2Step = -birdSpeed;
    chooseLevel(ctx, highestLevel);
    beetleTimer(ctx).setEnabled(true);
}

// Leave code 5: the maze keeps running beneath the dialog.
void KLMouseUp(app::Context& ctx) {
    app::leaveCode(ctx) = module.leaveCode;
    app::confirmationDialog(ctx).show();
    ctx.sounds.playAsync(assets::sounds::regal2);
}

// The level, the birds and the beetle's step stay as they were.
void leaveToRoom(app::Context& ctx) {
    beetle(ctx).moveTo(beetleHome.x, beetleHome.y);
    mazeScreen(ctx).hide();
    app::room(ctx).show();
    beetleTimer(ctx).setEnabled(false);
}

}  // namespace games::maze
