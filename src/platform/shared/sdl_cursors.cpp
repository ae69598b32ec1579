/*
 * Keeps one SDL cursor for each cursor number and owns them all. add() draws the game's own image
 * into SDL's one-bit planes; get() falls back to a system cursor and stores it, so it is made only
 * once. A pointer from get() is good until clear() or until add() replaces that number.
 */
#include "platform/shared/sdl_cursors.h"

#include <SDL.h>

#include <vector>

#include "ui/element.h"

namespace platform {

void SdlCursors::clear() {
    for (auto& [n, c] : cursors_) SDL_FreeCursor(c);
    cursors_.clear();
}

void SdlCursors::add(int number, const app::CursorImage& image, int scale) {
    // data 0 with mask 1 is white, data 0 with mask 0 transparent
    const int side = 32 * scale;
    // SDL packs eight pixels into a byte, leftmost in the highest bit: x = 10 is bit 0x20 of byte
    // 1.
    const int rowBytes = side / 8;
    std::vector<Uint8> data(std::size_t(rowBytes * side), 0);
    std::vector<Uint8> mask(data.size(), 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (image.rows[std::size_t(y / scale)][std::size_t(x / scale)]) mask[std::size_t(y * rowBytes + x / 8)] |= Uint8(0x80 >> (x % 8));
    if (SDL_Cursor* c = SDL_CreateCursor(data.data(), mask.data(), side, side, image.hotSpot.x * scale, image.hotSpot.y * scale)) {
        // The old cursor goes only once the new one exists, so a failed creation leaves it in use.
        if (cursors_.count(number)) SDL_FreeCursor(cursors_[number]);
        cursors_[number] = c;
    }
}

SDL_Cursor* SdlCursors::get(int number) {
    if (auto it = cursors_.find(number); it != cursors_.end()) return it->second;
    const SDL_SystemCursor system = number == ui::cursors::handPoint ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW;
    SDL_Cursor* c = SDL_CreateSystemCursor(system);
    cursors_[number] = c;
    return c;
}

}  // namespace platform
