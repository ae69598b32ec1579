#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/context.h"
#include "app/unit1.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/picture.h"

// Where the word puzzle keeps its state: the colours, places and
// visibility of its elements, and the values it keeps beside them.
namespace games::words {

// The word puzzle's own values, kept for as long as the game window exists and never saved.
struct Values {
    // The point where the letter being dragged was grabbed, in its own
    // coordinates; no Y before any letter was ever grabbed.
    int grabX = 41;
    std::optional<int> grabY;
    // Where each loose letter goes back to, by its name.
    std::map<std::string, ui::Point, std::less<>> homes;
};

inline Values& values(app::Context& ctx) { return ctx.values<Values>(); }

inline constexpr int firstTarget = 1, lastTarget = 16;
// f1 … f9 spell "Osterhase", f10 … f16 "Osterei".
inline constexpr int lastHareTarget = 9;
inline constexpr int firstLetter = 5, lastLetter = 20;

inline ui::Panel& puzzle(app::Context& ctx) { return ctx.form1.panel("Panel9"); }


inline ui::Label& target(app::Context& ctx, int n) { return ctx.form1.get<ui::Label>("f" + std::to_string(n)); }
inline ui::Label& letter(app::Context& ctx, int n) { return ctx.form1.get<ui::Label>("Label" + std::to_string(n)); }
// A target is filled once it shows the colour of the letter dropped on it.
inline bool isEmpty(const ui::Label& target) { return target.color() == ui::colors::white; }

// The pictures beside the finished words.
inline ui::Picture& harePicture(app::Context& ctx) { return ctx.form1.get<ui::Picture>("hase"); }
inline ui::Picture& eggPicture(app::Context& ctx) { return ctx.form1.get<ui::Picture>("ei"); }
inline ui::Element& exitCircle(app::Context& ctx) { return ctx.form1.window.require("Shape9"); }

// The game's timer (the pause after the last letter), declared in its module.
inline runtime::Timer& finishTimer(app::Context& ctx) { return ctx.form1.timer("Timer5"); }

}  // namespace games::words
