#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace game {

// How far the progress files found in an earlier folder (the game's files
// folder, where earlier versions kept them) have moved into the per-user
// folder.
struct EarlierProgressMove {
    bool done = false;
    std::string problem;  // why it is not done, in German; empty when it is
};

// The named progress file of the earlier folder, where one stands there.
std::optional<std::filesystem::path> earlierFile(const std::filesystem::path& earlier, const std::string& name);

// Copies each named progress file of `earlier` into `folder`, whole or not
// at all, where the folder holds no file of that name in any letter case;
// a file that stands there is never replaced. Only when every one is there
// is the move marked done, by a file of its own written last; once marked,
// nothing is copied again. A move that stops halfway keeps what it copied
// and goes on at the next call.
EarlierProgressMove moveEarlierProgress(const std::filesystem::path& earlier, const std::filesystem::path& folder,
                                        std::span<const std::string> names);

}  // namespace game
