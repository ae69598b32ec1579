/*
 * Runs the caller's save, then the farewell; only a runtime::Error from the save is caught here,
 * any other exception skips the goodbye.
 */
#include "shell/goodbye.h"

#include "app/unit1.h"
#include "app/unit2.h"
#include "assets/file_names.h"
#include "runtime/error.h"

namespace shell {

void saveAndSayGoodbye(app::Context& ctx, void (*save)(app::Context&)) {
    try {
        save(ctx);
    } catch (const runtime::Error& e) {
        ctx.loop.errorBoxes().show(e.what());
    }
    ctx.sounds.playSync(assets::sounds::bisbald);
    ctx.form2.Timer2.setEnabled(true);
    ctx.form1.FormClose();
}

}  // namespace shell
