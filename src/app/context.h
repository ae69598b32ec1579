#pragma once
#include <filesystem>
#include <string_view>

#include "app/platform.h"
#include "runtime/event_loop.h"
#include "sound/sound_service.h"
#include "ui/picture.h"

namespace app {

class TForm1;
class TForm2;

// What every handler of the game reaches: the loop (timers, generator, error
// box), the sound service, the machine, the working directory and the two
// windows.
struct Context {
    runtime::EventLoop& loop;
    sound::SoundService& sounds;
    Platform& platform;
    std::filesystem::path dir;
    TForm1& form1;
    TForm2& form2;

    runtime::Random& random() { return loop.random(); }
    void seedRandom() { loop.seedFromClock(); }
    // Loads a picture file by bare name into the element, replacing its
    // picture; a file that can't be opened or read raises the error.
    void loadPicture(ui::Picture& element, std::string_view file) const;
};

}  // namespace app
