// The game in a web browser: the page shows the start screen; its click
// starts the intro with its sound. Leaving by the door or at the end scene
// brings the start screen back, as a page can't close itself. The pictures
// and sounds come with the page (/game), most sounds while the intro plays;
// the progress files live in the browser's storage (/progress).
#include <exception>
#include <iostream>

#include "app/unit1.h"
#include "assets/late_files.h"
#include "game/folders.h"
#include "game/game.h"
#include "platform/web/browser.h"
#include "platform/web/progress_mirror.h"
#include "platform/web/web_platform.h"
#include "platform/web/web_runner.h"

int main() {
    try {
        const game::Folders folders{"/game", "/progress", true, std::nullopt};
        platform::WebPlatform machine({app::TForm1::clientWidth, app::TForm1::clientHeight});
        platform::ProgressMirror stored(folders.progress);
        // the sounds come while the intro plays (web/packs.js)
        assets::setLateFiles({platform::browser::filesPending, platform::browser::awaitFiles});
        for (;;) {
            platform::browser::awaitStart();
            {
                // a figure without a progress file gets a fresh one
                const auto hold = game::takeProgressFolder(folders);
                game::Game game(machine, folders.files, folders.progress);
                platform::WebRunner runner(machine, game.loop(), game.form2().window, game.form1().window,
                                          game.form1().onScreenKeys, stored);
                runner.run();
            }
            if (stored.changed()) platform::browser::saveStorage();
            platform::browser::awaitStorage();
        }
    } catch (const std::exception& e) {
        std::cerr << "pummelnest: " << e.what() << '\n';
        return 1;
    }
}
