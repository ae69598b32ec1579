#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "ui/bitmap.h"
#include "ui/geometry.h"

namespace platform {

// The one picture a canvas shows: windows painted by the game laid over one
// another, each at its own place, in the canvas's byte order (red, green,
// blue, alpha). A window shown at a whole multiple of its size has its
// pixels repeated; at any other size it is smoothed (bilinear).
class CanvasFrame {
public:
    struct Layer {
        const ui::Bitmap* bitmap = nullptr;
        ui::Rect place;  // on the canvas
    };

    void resize(ui::Point size);
    ui::Point size() const { return size_; }
    // Draws the area of the canvas anew from the layers, the last on top;
    // what no layer covers is black.
    void compose(ui::Rect area, std::span<const Layer> layers);
    const std::uint32_t* data() const { return pixels_.data(); }
    // The pixel as 0x00RRGGBB, for comparing with what the game painted.
    ui::Pixel at(int x, int y) const;

private:
    ui::Point size_;
    std::vector<std::uint32_t> pixels_;
};

// The canvas area a window's changed area covers once placed.
ui::Rect placedArea(ui::Rect windowArea, ui::Point windowSize, const ui::Rect& place);

}  // namespace platform
