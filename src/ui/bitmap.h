#pragma once
#include <cstdint>
#include <vector>

#include "ui/color.h"
#include "ui/geometry.h"

namespace ui {

// A 32-bit picture, top row first, pixels 0x00RRGGBB.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0x00FFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    Pixel at(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }
    void set(int x, int y, Pixel p) { pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = p; }
    // Writes only inside the picture; outside is silently ignored.
    void setClipped(int x, int y, Pixel p) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) set(x, y, p);
    }
    Pixel* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Pixel* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const std::vector<Pixel>& pixels() const { return pixels_; }
    std::vector<Pixel>& pixels() { return pixels_; }

    void fill(Pixel p);
    void fillRect(const Rect& r, Pixel p);
    // The colour of the bottom-left pixel: what a transparent picture leaves out.
    Pixel keyColor() const { return at(0, height_ - 1); }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// Copies the rectangle `from` of `src` onto the rectangle `to` of `dst`,
// scaled (nearest pixel) when the sizes differ and clipped to `dst` and to
// `clip` (in dst coordinates). Pixels read from outside `src` are skipped.
void copyRect(Bitmap& dst, const Edges& to, const Bitmap& src, const Edges& from);
void copyRect(Bitmap& dst, const Edges& to, const Bitmap& src, const Edges& from, const Rect& clip);

}  // namespace ui
