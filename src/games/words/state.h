#pragma once
#include <string>

#include "app/context.h"
#include "app/unit1.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/picture.h"

// Where the word puzzle keeps its state: in its panel and its elements, as
// the layout stores them.
namespace games::words {

inline constexpr int firstTarget = 1, lastTarget = 16;
// f1 … f9 spell "Osterhase", f10 … f16 "Osterei".
inline constexpr int lastHareTarget = 9;
inline constexpr int firstLetter = 5, lastLetter = 20;

inline ui::Panel& puzzle(app::Context& ctx) { return ctx.form1.panel("Panel9"); }

// The point where the letter being dragged was grabbed, in its own
// coordinates: X in the panel's Tag, Y as decimal text in its Hint.
inline int& grabX(app::Context& ctx) { return puzzle(ctx).tag; }
inline std::string& grabY(app::Context& ctx) { return puzzle(ctx).hint; }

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
