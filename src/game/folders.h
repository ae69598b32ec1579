#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/single_instance.h"

namespace game {

// Where the game reads its pictures and sounds and where it keeps the
// children's progress files.
struct Folders {
    std::filesystem::path files;
    std::filesystem::path progress;
    // Set for the per-user folder: where progress files may wait to move over
    // when that folder is first made.
    std::optional<std::filesystem::path> earlierProgress;
};

// What the program knows about the place it was started from.
struct StartPlace {
    std::filesystem::path workingDir;
    std::filesystem::path programDir;  // the folder of the running program
    std::filesystem::path installedFiles;  // share/pummelnest of the installation prefix
    std::function<std::optional<std::string>(const char*)> env;
};

// True when the folder holds the game's pictures and sounds.
bool holdsGameFiles(const std::filesystem::path& dir);

// $XDG_DATA_HOME/pummelnest, or ~/.local/share/pummelnest when it is unset
// or not absolute; nothing when neither can be found.
std::optional<std::filesystem::path> perUserFolder(const StartPlace& place);

// Started in a folder that holds the game's files, the game keeps
// everything there. Otherwise the files come from beside the program or from
// the installation, and the progress lives in the per-user folder. Touches
// nothing; throws std::runtime_error when the files or the per-user folder
// can't be found.
Folders chooseFolders(const StartPlace& place);

// Holds the progress folder for this program; nothing when another running
// game holds it, and then nothing in it is touched. A per-user folder is
// created when it is missing and, that once, the progress files found in
// `earlierProgress` are copied into it; afterwards every figure without a
// progress file there gets a fresh one. A file that exists is never
// overwritten.
std::optional<InstanceLock> takeProgressFolder(const Folders& folders);

}  // namespace game
