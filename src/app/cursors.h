#pragma once

namespace app {

class Platform;

// Registers the game's two hands: "HAND" as screen cursor 20, "HAND2" as 21.
void registerHandCursors(Platform& platform);

}  // namespace app
