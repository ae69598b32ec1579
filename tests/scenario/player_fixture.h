#pragma once
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <string>

#include "harness.h"

namespace testing_support {

// Links every shipped picture and sound into the game folder, so that only
// the progress files a test writes there are its own; the files named in
// `except` are left for the test to write.
inline void linkShippedFiles(const TempDir& dir, std::initializer_list<std::string_view> except = {}) {
    for (const auto& entry : std::filesystem::directory_iterator(shippedFiles())) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || std::find(except.begin(), except.end(), name) != except.end()) continue;
        std::filesystem::create_symlink(entry.path(), dir.path() / name);
    }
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
