#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#include "app/platform.h"
#include "runtime/event_loop.h"
#include "sound/sound_service.h"
#include "ui/picture.h"

namespace app {

class TForm1;
class TForm2;

// What every handler of the game reaches: the loop (timers, generator, error
// box), the sound service, the machine, the folder of the pictures and
// sounds, the folder of the progress files and the two windows.
struct Context {
    runtime::EventLoop& loop;
    sound::SoundService& sounds;
    Platform& platform;
    std::filesystem::path dir;
    std::filesystem::path progressDir;
    TForm1& form1;
    TForm2& form2;

    runtime::Random& random() { return loop.random(); }
    void seedRandom() { loop.seedFromClock(); }
    // Loads a picture file by bare name into the element, replacing its
    // picture; a file that can't be opened or read raises the error.
    void loadPicture(ui::Picture& element, std::string_view file) const;

    // Values a game keeps beside its elements for as long as the program
    // runs (the maze's steps, the egg counter): one of each type, made at
    // first use with the type's own starting values.
    template <class T>
    T& values() {
        std::shared_ptr<void>& slot = values_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    std::map<std::type_index, std::shared_ptr<void>> values_{};
};

}  // namespace app
