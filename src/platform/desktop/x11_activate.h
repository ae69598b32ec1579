#pragma once

namespace platform {

// Brings the windows of a game already running on this screen to the front,
// restoring them where they were minimised, for a second start that found
// the first one running. Returns whether a window of the game was found.
// Looks only at the screen named by DISPLAY; does nothing off X11.
bool activateRunningGame();

}  // namespace platform
