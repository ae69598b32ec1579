/*
 * Turns each cursor mask of the catalogue into an image with its hot spot and registers it with
 * the platform.
 */
#include "app/cursors.h"

#include "app/platform.h"
#include "assets/catalogue.h"

namespace app {

void registerHandCursors(Platform& platform) {
    for (const assets::CursorAsset& c : assets::cursors) {
        const assets::CursorMask mask = assets::cursorMask(c.resource);
        CursorImage image;
        image.hotSpot = c.hotSpot;
        // `rows` holds 32 rows of 32 bits, so cursorSize must not exceed 32.
        for (int y = 0; y < assets::cursorSize; ++y)
            for (int x = 0; x < assets::cursorSize; ++x) image.rows[std::size_t(y)][std::size_t(x)] = mask[std::size_t(y)][std::size_t(x)];
        platform.registerCursor(c.screenCursor, image);
    }
}

}  // namespace app
