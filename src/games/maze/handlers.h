#pragma once
#include "app/context.h"
#include "ui/element.h"
#include "ui/geometry.h"
#include "ui/window.h"

// The maze's handlers and the operations they share.
namespace games::maze {

// Where Panel8 stands while the maze is played: it covers the window but
// for a strip at the right, with the room left shown beneath.
inline constexpr ui::Point mazePlace{0, -3};
// The beetle's place in the form data, and where every entry puts it.
inline constexpr ui::Point beetleHome{11, 188};
inline constexpr ui::Point beetleStart{11, 42};
// Once the house is reached the room's beetle stands on the shelf.
inline constexpr ui::Point onTheShelf{56, 240};
inline constexpr int wallCount = 29;

// Adds the beetle, the house, the walls, the birds, the level buttons and
// the exit to Panel8.
void buildField(app::Context& ctx);

void Image25Click(app::Context& ctx, ui::Element& sender);
void KLMouseUp(app::Context& ctx);
// The dialog's yes to leaving: back to the room.
void leaveToRoom(app::Context& ctx);

void FormKeyDown(app::Context& ctx, const ui::KeyEvent& key);
void Timer4Timer(app::Context& ctx);

// Sets the level with its birds, B19's height and the underlined button.
void chooseLevel(app::Context& ctx, unsigned level);
void Label1Click(app::Context& ctx);
void Label2Click(app::Context& ctx);
void Label3Click(app::Context& ctx);

}  // namespace games::maze
