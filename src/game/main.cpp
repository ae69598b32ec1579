/*
 * Starts the desktop game: reads the arguments, chooses and locks the folders, builds the
 * platform, the game and the runner, and returns what the runner returns. Unusable arguments end
 * with 2, a failed start with 1, and a start while the game already runs with 0.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/unit1.h"
#include "assets/catalogue.h"
#include "assets/resources.h"
#include "game/command_line.h"
#include "game/file_system_texts.h"
#include "game/folders.h"
#include "game/game.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/x11_activate.h"
#include "platform/desktop/desktop_runner.h"

namespace {

std::filesystem::path programDir() {
    std::error_code ec;
    // The kernel's link to the running executable gives the right folder whatever the working
    // folder or argv[0] is.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

std::optional<std::string> environment(const char* name) {
    // Copied into a string, because a later change to the environment may invalidate the pointer
    // from getenv.
    if (const char* v = std::getenv(name)) return std::string(v);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const game::CommandLine args = game::readCommandLine(argc, argv);
    // Checked before any folder is looked at or locked, so a mistyped option changes nothing on
    // disk.
    if (args.problem) {
        std::cerr << "pummelnest: " << *args.problem << '\n' << game::usage;
        return 2;
    }
    try {
        const std::filesystem::path here = programDir();
        // A relative PN_INSTALLED_FILES is taken from the program's folder, while an absolute one
        // replaces it, as joining paths does.
        const game::Folders folders =
            game::chooseFolders({game::workingFolder(), here, here / PN_INSTALLED_FILES, environment});
        // Declared before the platform and the game, and so destroyed after them: the lock object
        // has to outlive whatever can still save progress.
        const auto lock = game::takeProgressFolder(folders);
        if (!lock) {
            // a start from the menu has no terminal: the running game is shown instead
            std::cerr << "pummelnest: Pummelnest läuft schon.\n";
            platform::activateRunningGame();
            return 0;
        }
        // A size given as an argument goes before one from the environment.
        platform::DesktopPlatform machine({app::TForm1::clientWidth, app::TForm1::clientHeight},
                                          args.scale ? args.scale : platform::scaleFromEnvironment());
        game::Game game(machine, folders.files, folders.progress);
        ui::Bitmap icon;
        try {
            icon = assets::resourcePicture(assets::mainIcon.resource);
        } catch (const std::exception&) {
            // a window without its icon is still a window
        }
        // The runner's callback refers to game, so the runner is made after it and destroyed
        // before it.
        platform::DesktopRunner runner(machine, game.loop(), game.form2().window, game.form1().window, icon,
                                   [&game] { game.closeRequested(); });
        runner.offerOnScreenKeys(game.form1().onScreenKeys);
        return runner.run();
    } catch (const std::exception& e) {
        // told on the screen where there is one, and always on standard error
        const std::string text = game::startFailureText(e);
        std::cerr << "pummelnest: " << text << '\n';
        platform::showFatalError("Pummelnest kann nicht starten.\n\n" + text);
        return 1;
    }
}
