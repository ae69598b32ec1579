#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "app/context.h"
#include "app/element_table.h"
#include "app/screen_panel.h"
#include "app/timer_row.h"
#include "ui/element.h"
#include "ui/window.h"

// The contract between the shell and a game. The shell (the room, the
// confirmation dialog, the player selection, the progress writer and the
// end scene) loops over the table of modules and never names a game's
// elements; each game is one entry.
namespace games {

// How a room object reacts: to a click, or to the release of any button.
enum class RoomEvent { Click, MouseUp };

// A picture in the room that opens the game (and may stand on the shelf as
// its reward), with the handler it gets; the room gives it the hand cursor.
struct RoomEntry {
    // The picture's place among the room's pictures: a higher place is
    // created later and lies above. Unique over the room's and the games' pictures.
    int stacking;
    app::ElementRow picture;  // in the room
    RoomEvent event;
    void (*handler)(app::Context&, ui::Element& sender);
    // The picture file the intro loads into it while the splash shows, if
    // any, so that a reward restored from a saved file has its picture at once.
    std::string_view loadedByIntro = {};
};

struct Module {
    std::string_view name;
    int progressLine;  // 1 … the number of games: the progress file's line that records the win
    int leaveCode;     // the room's Tag while the dialog asks about leaving it; unique, never the shell's own
    app::StackedRow screen;  // the game window's panel the game is played on, made by app::screenPanel
    std::string_view exit;   // the element on that screen that asks, by the dialog, to go back to the room
    std::span<const RoomEntry> roomEntries;
    // The game window's timers the game runs, created stopped; their handlers are set by build.
    std::span<const app::TimerRow> timers = {};
    // The game's elements, handlers, timers and steps of the window's creation and first show.
    void (*build)(app::Context&);
    // The dialog's yes: back to the room.
    void (*leaveYes)(app::Context&);
    // The dialog's no, where the game hid itself for the question; null where
    // it stayed visible beneath the dialog and simply goes on.
    void (*leaveNo)(app::Context&);
    // Whether the game's reward stands in the room.
    bool (*won)(app::Context&);
    // The room as a chosen player's file records the game: won, or not won
    // (null where a game not won needs nothing).
    void (*showWon)(app::Context&);
    void (*showNotWon)(app::Context&);
    // Restored before the room timer is started: a game whose restoring
    // loads no picture file, so that it can't fail before the timer runs.
    bool restoredBeforeRoomTimer = false;
    // The room's welcome while the developers' app builder is open, in place
    // of the spoken one (null where the game does nothing then).
    void (*welcomeInBuilder)(app::Context&) = nullptr;
    // The game window's keys, heard on every screen; at most one game per screen reads them.
    void (*keyDown)(app::Context&, const ui::KeyEvent&) = nullptr;
};

// Every game, in the order of their progress-file lines.
std::span<const Module* const> all();
// Every game's timers, game by game in table order.
std::vector<app::TimerRow> timers();
// How many lines of the progress file record a game: one per game.
inline int progressLines() { return int(all().size()); }
// The game a leave code asks about, or nullptr (0 nothing, 2 quitting).
const Module* byLeaveCode(int code);

}  // namespace games
