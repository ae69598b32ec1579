#pragma once
#include <string_view>

#include "app/context.h"
#include "games/shapes/state.h"
#include "ui/element.h"
#include "ui/geometry.h"
#include "ui/shape.h"

// The shape puzzle's handlers and the operations they share.
namespace games::shapes {

// Where the puzzle stands while it is played.
inline constexpr ui::Point screenPlace{40, 64};

// Adds Shape8, the play area Panel6, the nine targets and the four pieces to Panel5.
void buildPuzzle(app::Context& ctx);

// The target named prefix + number ("L" or "l", 2 … 10), or nullptr.
ui::Shape* target(app::Context& ctx, std::string_view prefix, int number);
// The four pieces, Z1 … Z4.
ui::Element& piece(app::Context& ctx, int number);
// Every piece gets its fresh count and is shown, wherever it stands.
void resetCounts(app::Context& ctx);
// The home table, filled when the window is first shown.
void fillHomeTable(app::Context& ctx);

void Image20Click(app::Context& ctx, ui::Element& sender);
void Image21Click(app::Context& ctx, ui::Element& sender);
void Shape8MouseUp(app::Context& ctx);

void Z2MouseDown(app::Context& ctx, const ui::MouseEvent& m);
void Z2MouseMove(app::Context& ctx, ui::Element& piece, const ui::MouseEvent& m);
void Z2MouseUp(app::Context& ctx, ui::Element& piece);

void Timer3Timer(app::Context& ctx);
// The puzzle won, now or in a saved game: its reward on the shelf in place of the room's locomotive.
void putLocomotiveOnTheShelf(app::Context& ctx);

}  // namespace games::shapes
