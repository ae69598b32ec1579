#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace game {

// Where the game reads its pictures and sounds and where it keeps the
// children's progress files.
struct Folders {
    std::filesystem::path files;
    std::filesystem::path progress;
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
// the installation, and the progress lives in the per-user folder, which is
// made ready (see prepareProgressFolder). Throws std::runtime_error when the
// files or the per-user folder can't be found.
Folders chooseFolders(const StartPlace& place);

// Creates the per-user folder when it is missing and, that once, copies the
// progress files found in `oldFolder` into it; afterwards every figure
// without a progress file gets a fresh one. A file that exists is never
// overwritten.
void prepareProgressFolder(const std::filesystem::path& folder, const std::filesystem::path& oldFolder);

}  // namespace game
