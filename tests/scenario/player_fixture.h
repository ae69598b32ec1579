#pragma once
#include <filesystem>
#include <string>

#include "harness.h"

namespace testing_support {

// Links every shipped picture and sound into the game folder, so that only
// the progress files a test writes there are its own.
inline void linkShippedFiles(const TempDir& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(shippedFiles()))
        if (entry.is_regular_file())
            std::filesystem::create_symlink(entry.path(), dir.path() / entry.path().filename());
}

// Esc ends the intro at once; its sounds are forgotten. The player
// selection is then up.
inline void skipIntro(Harness& h) {
    h.keyUp(27);
    h.clearSounds();
}

// Thirteen lines as the game writes them.
inline std::string savedProgress(const std::string& firstFive) {
    std::string bytes;
    for (char flag : firstFive) bytes += std::string(1, flag) + "\r\n";
    for (int i = 0; i < 8; ++i) bytes += "0\r\n";
    return bytes;
}

}  // namespace testing_support
