#pragma once
#include <array>
#include <bitset>

#include "runtime/clock.h"
#include "sound/audio_out.h"
#include "ui/fonts.h"
#include "ui/geometry.h"

namespace app {

// A 32 × 32 monochrome cursor: drawn pixels are white, the rest transparent.
struct CursorImage {
    std::array<std::bitset<32>, 32> rows{};
    ui::Point hotSpot;
};

// What the game needs of the machine it runs on.
class Platform {
public:
    virtual ~Platform() = default;
    virtual runtime::Clock& clock() = 0;
    virtual sound::AudioOut& audio() = 0;
    virtual ui::Fonts& fonts() = 0;
    virtual ui::Point screenSize() = 0;
    // Whether a top-level window of the class "TAppBuilder" exists. Such
    // windows don't exist on this system, so the answer is no.
    virtual bool appBuilderWindowExists() { return false; }
    // Registers a cursor under its screen cursor number.
    virtual void registerCursor(int number, const CursorImage& image) = 0;
};

}  // namespace app
