#pragma once
#include "app/context.h"
#include "ui/window.h"

// The splash window's intro handlers, shared between the module's files.
namespace shell::intro {

// Timer1's one tick: starfield, frame, logo scroll and sound, picture preload.
void Timer1Timer(app::Context& ctx);
// One frame of the rising logo.
void Timer3Timer(app::Context& ctx);
// One frame of the sliding title.
void Timer4Timer(app::Context& ctx);
// Esc released on the splash window ends the intro.
void FormKeyUp(app::Context& ctx, const ui::KeyEvent& key);

// Loads the pictures the player selection, the dialog and the room need.
void picturePreload(app::Context& ctx);
// Shows the game window with the player selection in place.
void introEnd(app::Context& ctx);

// Pixels drawn straight onto a window must land on an up-to-date surface:
// a repaint still pending from earlier changes would wipe them.
void paintPending(ui::Window& window);

}  // namespace shell::intro
