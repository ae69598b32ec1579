// The way into the hunt from the room, and the question on the way out.
#include "app/screens.h"
#include "assets/file_names.h"
#include "games/eggs/eggs.h"
#include "games/eggs/handlers.h"

namespace games::eggs {

// The frames and the count are found as they were left.
void Image23MouseUp(app::Context& ctx, ui::Element&) {
    huntPanel(ctx).moveTo(huntPlace.x, huntPlace.y);
    app::room(ctx).hide();
    huntPanel(ctx).show();
    ctx.sounds.playAsync(assets::sounds::eier);
}

// The hunt stays visible beneath the dialog.
void Shape30MouseUp(app::Context& ctx) {
    app::confirmationDialog(ctx).show();
    app::leaveCode(ctx) = module.leaveCode;
    ctx.sounds.playAsync(assets::sounds::regal2);
}

}  // namespace games::eggs
