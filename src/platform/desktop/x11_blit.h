#pragma once
#include <vector>

#include "platform/shared/scale.h"
#include "ui/bitmap.h"
#include "ui/geometry.h"

struct SDL_Window;

namespace platform {

// Puts the game's own frames straight onto an X11 window, from the painter's
// bitmap: no window surface of SDL's is kept beside it, which for the splash
// window would be a second screen-sized copy. Larger scales are sent in bands
// of rows, so that no scaled copy of a whole window is kept either.
// Not usable (usable() false) off X11 or where the window's pixels are not
// 0x00RRGGBB in 32 bits; SDL's window surface is then used instead.
class X11Blit {
public:
    explicit X11Blit(SDL_Window* window);
    ~X11Blit();
    X11Blit(const X11Blit&) = delete;
    X11Blit& operator=(const X11Blit&) = delete;

    bool usable() const { return gc_ != nullptr; }
    // Puts `area` of `src`, shown at `scale`, at its place in a window of
    // `size` pixels, cut at the window's edges.
    void put(const ui::Bitmap& src, ui::Rect area, Scale scale, ui::Point size);
    // The whole window black, on the screen when this returns.
    void fillBlack(ui::Point size);

private:
    void putScaled(const ui::Bitmap& src, ui::Rect area, Scale scale, ui::Point size);

    void* display_ = nullptr;
    unsigned long window_ = 0;
    void* gc_ = nullptr;
    void* visual_ = nullptr;
    std::vector<ui::Pixel> band_;
};

}  // namespace platform
