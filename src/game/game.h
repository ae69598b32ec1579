#pragma once
#include <filesystem>
#include <memory>

#include "app/context.h"
#include "app/platform.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "runtime/event_loop.h"
#include "sound/sound_service.h"

namespace game {

// The whole program on one platform: the loop, the sound service, the
// splash window created first, the game window second, and every screen
// and game built into them.
class Game {
public:
    // The pictures, sounds and progress files all in one folder.
    Game(app::Platform& platform, std::filesystem::path dir) : Game(platform, dir, dir) {}
    Game(app::Platform& platform, std::filesystem::path files, std::filesystem::path progress);

    runtime::EventLoop& loop() { return loop_; }
    sound::SoundService& sounds() { return sounds_; }
    app::TForm1& form1() { return form1_; }
    app::TForm2& form2() { return form2_; }
    app::Context& context() { return ctx_; }

    // The window manager or the session asks the program to end: the
    // progress is kept and the program ends at once.
    void closeRequested();

private:
    app::Platform& platform_;
    runtime::EventLoop loop_;
    sound::SoundService sounds_;
    app::TForm2 form2_;
    app::TForm1 form1_;
    app::Context ctx_;
};

}  // namespace game
