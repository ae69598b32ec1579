/*
 * Wires the loop, the sounds, the two windows and the shared context together on one platform,
 * then builds the modules and creates the game window.
 */
#include "game/game.h"

#include "game/modules.h"
#include "games/module.h"

namespace game {

// Members are initialised in the order the class declares them. ctx_ has to stay last: it is built
// from the others and moves files away, which sounds_ still needs.
Game::Game(app::Platform& platform, std::filesystem::path files, std::filesystem::path progress)
    : platform_(platform),
      loop_(platform.clock()),
      sounds_(platform.audio(), platform.clock(), files),
      form2_(loop_, platform.screenSize()),
      form1_(loop_, games::timers()),
      ctx_{loop_, sounds_, platform, std::move(files), std::move(progress), form1_, form2_} {
    form2_.window.setFonts(&platform.fonts());
    form1_.window.setFonts(&platform.fonts());
    loop_.addWindow(form2_.window);
    loop_.addWindow(form1_.window);
    loop_.setKeyWindow(&form2_.window);
    loop_.cannotGoOn = [this] { closeRequested(); };
    loop_.guardVital([this] { buildModules(ctx_); }, "building the windows");
    loop_.guardVital([this] { form1_.FormCreate(platform_); }, "the game window's creation");
}

void Game::closeRequested() { quitFromWindowManager(ctx_); }

}  // namespace game
