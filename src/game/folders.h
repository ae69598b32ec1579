#pragma once
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "game/single_instance.h"

namespace game {

// Where the game reads its pictures and sounds and where it keeps the
// children's progress files.
struct Folders {
    std::filesystem::path files;
    std::filesystem::path progress;
    // The per-user folder: made where it is missing, with a fresh file for
    // every figure that has none.
    bool perUser = false;
    // A build folder beside the program, where progress files of the days
    // before the per-user folder may wait to move over; an installation has none.
    std::optional<std::filesystem::path> earlierProgress;
};

// What the program knows about the place it was started from.
struct StartPlace {
    std::filesystem::path workingDir;  // empty where it can't be known
    std::filesystem::path programDir;  // the folder of the running program
    std::filesystem::path installedFiles;  // share/pummelnest of the installation prefix
    std::function<std::optional<std::string>(const char*)> env;
};

// The folder the program was started in; empty where it is gone (deleted
// while a terminal still stood in it), which must not stop the start.
std::filesystem::path workingFolder();

// True when the folder holds the game's pictures and sounds.
bool holdsGameFiles(const std::filesystem::path& dir);

// $XDG_DATA_HOME/pummelnest, or ~/.local/share/pummelnest when it is unset
// or not absolute; nothing when neither can be found.
std::optional<std::filesystem::path> perUserFolder(const StartPlace& place);

// Started in a folder that holds the game's files, the game keeps
// everything there. Otherwise (or where the working folder is not known) the
// files come from beside the program or from the installation, and the
// progress lives in the per-user folder. Touches nothing; throws
// std::runtime_error when the files or the per-user folder can't be found.
Folders chooseFolders(const StartPlace& place);

// Holds the progress folder for this program; nothing when another running
// game holds it, and then nothing in it is touched.
//
// A per-user folder is made where it is missing, readable by its owner only
// (so are the folders above it that the game makes; a folder that exists
// keeps its rights). The progress files found in `earlierProgress` are
// copied into it once, each whole or not at all and never over a file that
// stands there; only when every one is there is the move marked done, so a
// start that fails halfway is finished by the next one. Then every figure
// without a progress file gets a fresh one, except one whose earlier file
// still waits to be copied.
//
// Where the folder can't be made or written (no rights, a full disk, a file
// in its place) the game still starts: the problem is told on `notes` in
// German, the folder is not held where it can't be opened, and each save
// fails later as any save that can't be written does.
std::optional<InstanceLock> takeProgressFolder(const Folders& folders, std::ostream& notes = std::cerr);

}  // namespace game
