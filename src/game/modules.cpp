#include "game/modules.h"

#include "app/stored_pictures.h"
#include "app/unit1.h"
#include "app/unit2.h"

namespace game {

void buildModules(app::Context& ctx) {
    app::giveStoredPictures(ctx.form1.window);
}

void quitFromWindowManager(app::Context& ctx) { ctx.form2.FormClose(); }

}  // namespace game
