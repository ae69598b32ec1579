#include <exception>
#include <filesystem>
#include <iostream>

#include "assets/catalogue.h"
#include "assets/resources.h"
#include "game/game.h"
#include "platform/sdl_platform.h"
#include "platform/sdl_windows.h"

int main() {
    try {
        platform::SdlPlatform machine;
        game::Game game(machine, std::filesystem::current_path());
        ui::Bitmap icon;
        try {
            icon = assets::resourcePicture(assets::mainIcon.resource);
        } catch (const std::exception&) {
            // a window without its icon is still a window
        }
        platform::SdlRunner runner(machine, game.loop(), game.form2().window, game.form1().window, icon,
                                   [&game] { game.closeRequested(); });
        return runner.run();
    } catch (const std::exception& e) {
        // told on the screen where there is one, and always on standard error
        std::cerr << "pummelnest: " << e.what() << '\n';
        platform::showFatalError(std::string("Pummelnest kann nicht starten.\n\n") + e.what());
        return 1;
    }
}
