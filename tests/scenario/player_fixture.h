#pragma once
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <string>

#include "games/module.h"
#include "harness.h"
#include "shell/selection/progress_file.h"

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

// The file's lines as the game writes them: the flags given for the first
// games, then "0" up to the file's thirteen lines.
inline std::string savedProgress(const std::string& firstGames) {
    std::string bytes;
    for (char flag : firstGames) bytes += std::string(1, flag) + "\r\n";
    for (int i = int(firstGames.size()); i < shell::progress::fileLines; ++i) bytes += "0\r\n";
    return bytes;
}

// A flag for every game of the table: all won, none won, or all but the one named.
inline std::string allWon() { return std::string(std::size_t(games::progressLines()), '1'); }
inline std::string noneWon() { return std::string(std::size_t(games::progressLines()), '0'); }
inline std::string allWonBut(std::string_view name) {
    std::string flags = allWon();
    for (const games::Module* game : games::all())
        if (game->name == name) flags[std::size_t(game->progressLine - 1)] = '0';
    return flags;
}

// A folder of the shipped files but those in `leftOut`, with m1.dat
// recording `progress` (the first five lines).
struct PlayerFolder : TempDir {
    PlayerFolder(const std::string& progress, std::initializer_list<std::string_view> leftOut) {
        linkShippedFiles(*this, leftOut);
        write("m1.dat", savedProgress(progress));
    }
};

// The whole game on a player's folder, the intro skipped, played up to the
// room by the leftmost figure (m1.dat).
class PlayerInTheRoom {
public:
    // How far the player goes.
    enum class Until {
        Selection,  // the figures shown, none chosen
        Choice,     // the figure clicked and nothing after
        Welcome,    // a second later: the welcome heard and its sounds forgotten
    };

    using LeftOut = std::initializer_list<std::string_view>;

    explicit PlayerInTheRoom(const std::string& progress = noneWon(), LeftOut leftOut = {}, Until until = Until::Welcome)
        : dir(progress, leftOut), h(dir.path()) {
        skipIntro(h);
        if (until != Until::Selection) choose(until);
    }

    // Clicks the leftmost figure, and with Until::Welcome lets the welcome come.
    void choose(Until until = Until::Welcome) {
        h.click("Image17");
        if (until != Until::Welcome) return;
        h.advance(1000);
        h.clearSounds();
    }

    PlayerFolder dir;
    Harness h;
};

}  // namespace testing_support
