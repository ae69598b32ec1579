#pragma once
#include <map>

#include "app/platform.h"

struct SDL_Cursor;

namespace platform {

// The game's cursors as SDL cursors, by cursor number.
class SdlCursors {
public:
    SdlCursors() = default;
    ~SdlCursors() { clear(); }
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;

    // Makes the cursor for a number from a game's image, each of its pixels
    // `scale` × `scale` screen pixels.
    void add(int number, const app::CursorImage& image, int scale);
    // The cursor for a number: the game's own, the system's hand, or the arrow.
    SDL_Cursor* get(int number);
    // Frees every cursor; to be called before SDL ends.
    void clear();

private:
    std::map<int, SDL_Cursor*> cursors_;
};

}  // namespace platform
