#pragma once
#include <string_view>

#include "app/context.h"
#include "app/unit1.h"
#include "ui/element.h"
#include "ui/geometry.h"
#include "ui/picture.h"

// The pattern game's handlers and the operations they share.
namespace games::pattern {

// Where the board stands while the game is played.
inline constexpr ui::Rect boardPlace{120, 153, 433, 273};
// Where the ball rests between rounds.
inline constexpr ui::Point ballHome{135, 122};

// The inner square of a tile: painting it leaves the tile's one-pixel white ring.
inline constexpr ui::Edges innerSquare{1, 1, 40, 40};
// A whole tile.
inline constexpr ui::Edges wholeTile{0, 0, 41, 41};

// Adds the board's elements to Panel2 and the fruit sources to the game window.
void buildBoard(app::Context& ctx);

// The tile "x<n>" (any letter case of the prefix), or nullptr.
ui::Picture* tile(app::Context& ctx, std::string_view prefix, int number);
ui::Picture& tile(app::Context& ctx, int number);
// Copies `area` of `from`'s picture onto the same area of `to`'s picture.
void copyArea(ui::Picture& to, const ui::Picture& from, const ui::Edges& area);

// Gives x1 … x8 the slots of the stage's pattern (stage 0 has stage 1's).
void setRowSlots(app::Context& ctx, int stage);

// Paints fruit 1 … 5 (apple, cherries, pear, grape, banana) into the tile
// named prefix + number; any other fruit number paints nothing.
void DrawFruit(app::Context& ctx, int fruit, int tileNumber, std::string_view prefix);
// Three new fruits for the current slots and stage, painted over the whole board.
void NewPattern(app::Context& ctx);

void x9Click(app::Context& ctx, ui::Element& sender);
void Timer2Timer(app::Context& ctx);
void NextStage(app::Context& ctx);
// The gauge has reached 20: the reward goes on the shelf and the room comes back.
void giveReward(app::Context& ctx);

// A fresh stage-1 board with two choices (the window's first show, the reward picture).
void firstBoardSetUp(app::Context& ctx);
// The state the game is left in when won or left by yes: the row's slots
// back to the first stage's pattern, the stage 0 and the gauge 0.
void resetToStageZero(app::Context& ctx);

void Image6Click(app::Context& ctx, ui::Element& sender);
void Image8Click(app::Context& ctx, ui::Element& sender);
void Panel2Resize(app::Context& ctx);
void Shape6MouseUp(app::Context& ctx);

}  // namespace games::pattern
