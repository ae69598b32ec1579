// The contract every game of the table keeps with the shell. A game added
// to the table that breaks it fails here, not in a child's session.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <stdexcept>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "games/module.h"
#include "../scenario/player_fixture.h"
#include "app/unit1.h"
#include "harness.h"
#include "shell/room/dialog.h"
#include "shell/room/room.h"
#include "shell/selection/progress_file.h"
#include "temp_dir.h"
#include "ui/panel.h"

using ::testing::IsEmpty;

namespace PN_TEST_FILE {

using Table = std::span<const games::Module* const>;

// Element names are looked up without regard to letter case, so they are
// compared that way too.
std::string folded(std::string_view name) {
    // The cast keeps characters above 127 from reaching std::tolower as negative values, for which
    // it is undefined. "PANEL2" and "Panel2" both become "panel2".
    std::string out(name);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Every rule of the table that needs no built window, each breach as a sentence.
std::vector<std::string> tableBreaches(Table table) {
    // Each map goes from a claimed value to its owner. emplace leaves an existing entry alone, so
    // on a clash the earlier owner stays and the breach is charged to the later game in the table.
    std::vector<std::string> breaches;
    std::map<int, std::string_view> leaveCodes;
    std::set<int> lines;
    std::map<std::string, std::string_view> keyReaders;
    std::map<std::string, std::string_view> screens;
    std::map<int, std::string_view> stacking;
    // The shell's claims go in before any game's, so a game that takes one of them is told it is
    // "the shell's".
    for (const app::StackedRow& shell : app::TForm1::shellScreens()) {
        screens.emplace(folded(shell.row.name), "the shell");
        stacking.emplace(shell.stacking, "the shell");
    }
    std::map<std::string, std::string_view> timers;
    for (const app::TimerRow& shell : app::TForm1::shellTimers()) timers.emplace(folded(shell.name), "the shell");
    // Places inside the room are counted apart from the screens' places above: the same number may
    // occur once in each map.
    std::map<int, std::string_view> roomStacking;
    for (const app::StackedRow& own : shell::room::ownRoomObjects()) roomStacking.emplace(own.stacking, "the room");
    for (const games::Module* game : table) {
        const std::string name(game->name);
        // The entries of one game are checked against each other too; two on the same place give a
        // breach that names the game itself as owner.
        for (const games::RoomEntry& entry : game->roomEntries)
            if (auto [at, fresh] = roomStacking.emplace(entry.stacking, game->name); !fresh)
                breaches.push_back(name + ": " + std::string(entry.picture.name) + "'s stacking place " + std::to_string(entry.stacking) +
                                   " in the room is " + std::string(at->second) + "'s");
        // These codes are refused by value, as no table row claims them. They still enter the map
        // below, so a second game with the same code is reported twice.
        if (game->leaveCode == shell::room::leaveCodes::none || game->leaveCode == shell::room::leaveCodes::quit)
            breaches.push_back(name + ": leave code " + std::to_string(game->leaveCode) + " is the shell's own");
        if (auto [at, fresh] = leaveCodes.emplace(game->leaveCode, game->name); !fresh)
            breaches.push_back(name + ": leave code " + std::to_string(game->leaveCode) + " is " + std::string(at->second) + "'s");
        if (game->progressLine < 1 || game->progressLine > int(table.size()))
            breaches.push_back(name + ": progress line " + std::to_string(game->progressLine) + " is not one of 1 … " +
                               std::to_string(table.size()));
        if (!lines.insert(game->progressLine).second)
            breaches.push_back(name + ": progress line " + std::to_string(game->progressLine) + " is taken");
        // Messages keep the spelling the game uses, while the map's key is folded; so PANEL2 is
        // reported as written though it clashes with Panel2.
        const std::string screen(game->screen.row.name);
        if (auto [at, fresh] = screens.emplace(folded(game->screen.row.name), game->name); !fresh)
            breaches.push_back(name + ": screen " + screen + " is " + std::string(at->second) + "'s");
        if (auto [at, fresh] = stacking.emplace(game->screen.stacking, game->name); !fresh)
            breaches.push_back(name + ": stacking place " + std::to_string(game->screen.stacking) + " is " +
                               std::string(at->second) + "'s");
        for (const app::TimerRow& timer : game->timers)
            if (auto [at, fresh] = timers.emplace(folded(timer.name), game->name); !fresh)
                breaches.push_back(name + ": timer " + std::string(timer.name) + " is " + std::string(at->second) + "'s");
        // Only games with a key handler claim their screen here. Two readers on one screen
        // therefore give two breaches, this one and the shared screen's.
        if (game->keyDown)
            if (auto [at, fresh] = keyReaders.emplace(folded(game->screen.row.name), game->name); !fresh)
                breaches.push_back(name + ": " + std::string(at->second) + " reads the keys of " + screen + " already");
    }
    // The range check above follows the table's size and would let any number of games pass, so
    // the file's capacity needs its own check.
    if (int(table.size()) > shell::progress::fileLines)
        breaches.push_back(std::to_string(table.size()) + " games don't fit the progress file's " +
                           std::to_string(shell::progress::fileLines) + " lines");
    return breaches;
}

// The elements a game names, looked up in the built game window.
std::vector<std::string> missingElements(Table table, const ui::Window& window) {
    std::vector<std::string> missing;
    for (const games::Module* game : table) {
        // The cast gives null both for a name that isn't found and for an element that is no
        // panel, so either is reported as a missing screen.
        if (!dynamic_cast<const ui::Panel*>(window.find(game->screen.row.name)))
            missing.push_back(std::string(game->name) + ": no screen panel " + std::string(game->screen.row.name));
        for (const games::RoomEntry& entry : game->roomEntries)
            if (!window.find(entry.picture.name))
                missing.push_back(std::string(game->name) + ": no room entry " + std::string(entry.picture.name));
        const ui::Element* screen = window.find(game->screen.row.name);
        // The exit must lie somewhere inside the game's own screen, at any depth. The walk climbs
        // from parent to parent and stops at the screen, or at null once it has passed the top.
        const ui::Element* on = window.find(game->exit);
        while (on && on != screen) on = on->parent();
        if (!on || !screen)
            missing.push_back(std::string(game->name) + ": no exit " + std::string(game->exit) + " on " + std::string(game->screen.row.name));
    }
    // The order is fixed: games as in the table, and within each the screen, then the room
    // entries, then the exit. A test below compares the whole list and relies on it.
    return missing;
}

TEST(ModuleTable, TheGamesKeepTheContract) {
    // The rules that need no window come first, so their breaches are reported even if building
    // the game window fails.
    EXPECT_THAT(tableBreaches(games::all()), IsEmpty());

    // The folder is declared before the harness and so is destroyed after it; the harness is gone
    // before its files are.
    testing_support::TempDir dir;
    testing_support::linkShippedFiles(dir);
    testing_support::Harness h(dir.path());
    EXPECT_THAT(missingElements(games::all(), h.form1().window), IsEmpty());
}

// Fills the callbacks of the made-up games. The two checks above call no callback, so it is only
// there to be pointed at.
void nothing(app::Context&) {}

games::Module withRoomPicture(games::Module game, int stacking) {
    // The module holds only a span, so the entry has to outlive this call; hence the static
    // vector. Reserving 8 keeps earlier entries in place while later ones are added. A ninth call
    // would move them and leave the earlier spans dangling, so raise the number before adding that
    // many cases.
    static std::vector<games::RoomEntry> entries;
    entries.reserve(8);
    entries.push_back({stacking, app::picture("Image40", {}), games::RoomEvent::Click, nullptr});
    game.roomEntries = std::span(&entries.back(), 1);
    return game;
}
games::Module withTimer(games::Module game, std::string_view timer) {
    // Kept alive the same way as the room entries, with the same limit of eight calls over the
    // program's run. The new row replaces whatever timers the game had.
    static std::vector<app::TimerRow> rows;
    rows.reserve(8);
    rows.push_back({timer, 100});
    game.timers = std::span(&rows.back(), 1);
    return game;
}
// Only the fact that this pointer isn't null counts: it marks a game as a key reader.
void readKeys(app::Context&, const ui::KeyEvent&) {}
// C++ has no arrays of length zero, so this one holds a single entry, and games without room
// entries take a span of length 0 over it.
constexpr games::RoomEntry noEntries[1] = {{0, app::picture("Image1", {}), games::RoomEvent::Click, nullptr}};

games::Module game(std::string_view name, int line, int leaveCode, const char* screen = "Panel2", int stacking = 20,
                   void (*keys)(app::Context&, const ui::KeyEvent&) = nullptr) {
    // Builds a module that differs from others only in what the table's rules compare. Timers are
    // left out and added through withTimer where a case needs them.
    return games::Module{.name = name,
                         .progressLine = line,
                         .leaveCode = leaveCode,
                         .screen = {stacking, app::screenPanel(screen, {}, 0)},
                         .exit = "",
                         .roomEntries = std::span(noEntries, 0),
                         .build = nothing,
                         .leaveYes = nothing,
                         .leaveNo = nullptr,
                         .won = nullptr,
                         .showWon = nothing,
                         .showNotWon = nullptr,
                         .keyDown = keys};
}

TEST(ModuleTable, ASixthGameThatBreaksTheContractIsTold) {
    const games::Module first = withTimer(game("first", 1, 1, "Panel2", 20, readKeys), "Timer7");
    struct Case {
        const char* what;
        games::Module sixth;
        // The sentence expected among the breaches, or null if there must be none.
        const char* breach;
    };
    const Case cases[] = {
        {"a fitting game", game("sixth", 2, 7, "Panel11", 100, readKeys), nullptr},
        {"another game's leave code", game("sixth", 2, 1, "Panel11", 100), "sixth: leave code 1 is first's"},
        {"nothing's leave code", game("sixth", 2, 0, "Panel11", 100), "sixth: leave code 0 is the shell's own"},
        {"quitting's leave code", game("sixth", 2, 2, "Panel11", 100), "sixth: leave code 2 is the shell's own"},
        {"another game's progress line", game("sixth", 1, 7, "Panel11", 100), "sixth: progress line 1 is taken"},
        {"a line past the games'", game("sixth", 3, 7, "Panel11", 100), "sixth: progress line 3 is not one of 1 … 2"},
        {"no line", game("sixth", 0, 7, "Panel11", 100), "sixth: progress line 0 is not one of 1 … 2"},
        {"another game's screen", game("sixth", 2, 7, "Panel2", 100), "sixth: screen Panel2 is first's"},
        {"another game's screen in other letters", game("sixth", 2, 7, "PANEL2", 100), "sixth: screen PANEL2 is first's"},
        {"the shell's screen", game("sixth", 2, 7, "Panel3", 100), "sixth: screen Panel3 is the shell's"},
        {"a room picture on the door's stacking place", withRoomPicture(game("sixth", 2, 7, "Panel11", 100), 30),
         "sixth: Image40's stacking place 30 in the room is the room's"},
        {"another game's timer", withTimer(game("sixth", 2, 7, "Panel11", 100), "Timer7"), "sixth: timer Timer7 is first's"},
        {"the room's timer", withTimer(game("sixth", 2, 7, "Panel11", 100), "Timer1"), "sixth: timer Timer1 is the shell's"},
        {"the room's timer in other letters", withTimer(game("sixth", 2, 7, "Panel11", 100), "timer1"), "sixth: timer timer1 is the shell's"},
        {"the end scene's timer", withTimer(game("sixth", 2, 7, "Panel11", 100), "Timer6"), "sixth: timer Timer6 is the shell's"},
        {"another screen's stacking place", game("sixth", 2, 7, "Panel11", 20), "sixth: stacking place 20 is first's"},
        {"the shell's stacking place", game("sixth", 2, 7, "Panel11", 10), "sixth: stacking place 10 is the shell's"},
        {"a second key reader on a screen", game("sixth", 2, 7, "Panel2", 100, readKeys),
         "sixth: first reads the keys of Panel2 already"},
    };
    for (const Case& c : cases) {
        const games::Module* table[] = {&first, &c.sixth};
        // Contains rather than an exact list, because one change can break two rules: the last
        // case also reports that Panel2 is first's.
        if (c.breach)
            EXPECT_THAT(tableBreaches(table), ::testing::Contains(c.breach)) << c.what;
        else
            EXPECT_THAT(tableBreaches(table), IsEmpty()) << c.what;
    }
}

TEST(ModuleTable, MoreGamesThanTheFileHasLinesAreTold) {
    std::vector<std::string> names;
    // All names are made before a c_str() is taken below, since a growing vector would move the
    // strings and invalidate the pointers. Starting at 0 makes names[n] belong to game n.
    for (int n = 0; n <= shell::progress::fileLines + 1; ++n) names.push_back("Panel" + std::to_string(100 + n));
    std::vector<games::Module> games;
    for (int n = 1; n <= shell::progress::fileLines + 1; ++n) games.push_back(game("g", n, 100 + n, names[std::size_t(n)].c_str(), 100 + n));
    std::vector<const games::Module*> table;
    // Addresses are taken only once the vector is complete; adding more modules could move them.
    for (const games::Module& g : games) table.push_back(&g);
    EXPECT_THAT(tableBreaches(table), ::testing::ElementsAre("14 games don't fit the progress file's 13 lines"));
}

TEST(ModuleTable, AScreenRoomEntryOrExitMissingFromTheWindowIsTold) {
    ui::Window window("Form1", 100, 100, ui::colors::white);
    ui::Panel& panel = window.add<ui::Panel>(nullptr, "Panel2", ui::Rect{0, 0, 10, 10}, ui::colors::white);
    // Shape6 sits inside Panel2 and Shape7 beside it, so both can be found but only Shape6 can
    // serve as an exit of Panel2.
    window.add<ui::Panel>(&panel, "Shape6", ui::Rect{0, 0, 5, 5}, ui::colors::white);
    window.add<ui::Panel>(nullptr, "Shape7", ui::Rect{0, 0, 5, 5}, ui::colors::white);
    constexpr games::RoomEntry entries[] = {{990, app::picture("Image99", {}), games::RoomEvent::Click, nullptr}};
    games::Module present = game("present", 1, 1, "Panel2");
    present.exit = "Shape6";
    // Shape6 exists, yet the climb from it passes Panel2 and ends at null without meeting Panel99,
    // so the exit is reported along with the screen.
    games::Module absent = game("absent", 2, 3, "Panel99");
    absent.roomEntries = entries;
    absent.exit = "Shape6";
    games::Module elsewhere = game("elsewhere", 3, 4, "Panel2");
    elsewhere.exit = "Shape7";
    const games::Module* table[] = {&present, &absent, &elsewhere};
    // The exact list also shows that the game "present" gives no breach.
    EXPECT_THAT(missingElements(table, window),
                ::testing::ElementsAre("absent: no screen panel Panel99", "absent: no room entry Image99", "absent: no exit Shape6 on Panel99",
                                       "elsewhere: no exit Shape7 on Panel2"));
}

// Lookup ignores letter case, so the window refuses a second element whose
// name differs only in it: it would take the first one's handlers.
TEST(ModuleTable, AWindowRefusesASecondElementOfTheSameName) {
    ui::Window window("Form1", 100, 100, ui::colors::white);
    window.add<ui::Panel>(nullptr, "Panel2", ui::Rect{}, ui::colors::white);
    try {
        window.add<ui::Panel>(nullptr, "PANEL2", ui::Rect{}, ui::colors::white);
        // Reached only if add returned normally. It records the failure without throwing, so the
        // handler below isn't entered and the test goes on.
        ADD_FAILURE() << "a second Panel2 was taken";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "a second element named PANEL2 in Form1, where Panel2 is already");
    }
    // The refused panel must leave nothing behind in the window, so only the first one is counted.
    EXPECT_EQ(window.elements().size(), 1u);
    window.add<ui::Panel>(nullptr, "", ui::Rect{}, ui::colors::white);
    window.add<ui::Panel>(nullptr, "", ui::Rect{}, ui::colors::white);
    EXPECT_EQ(window.elements().size(), 3u);
}

}  // namespace PN_TEST_FILE
