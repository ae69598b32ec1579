/*
 * Fills and copies rectangles of pixels in memory. Both cut the rectangle to the picture first,
 * because row() checks nothing, and then work row by row on raw pointers. The shorter copyRect
 * passes the whole destination as the clip to the longer one, which does the scaling.
 */
#include "ui/bitmap.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {

// A few pixels one by one, then each copy doubles what is filled: the
// library's copy is much faster than a loop of single pixels.
void fillPixels(Pixel* out, int count, Pixel p) {
    int done = std::min(count, 16);
    std::fill_n(out, done, p);
    // For 100 pixels the filled part grows 16, 32, 64, 100. A copy is never longer than what is
    // already filled, so source and target don't overlap, as memcpy requires.
    while (done < count) {
        const int n = std::min(done, count - done);
        std::memcpy(out + done, out, std::size_t(n) * sizeof(Pixel));
        done += n;
    }
}

}  // namespace

// Negative sizes become 0. The pixel count is taken from the members, not the arguments, so width_
// and height_ must stay declared before pixels_.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

void Bitmap::fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

void Bitmap::fillRect(const Rect& r, Pixel p) {
    Rect c = intersect(r, {0, 0, width_, height_});
    if (c.empty()) return;
    const Pixel* first = row(c.top) + c.left;
    fillPixels(row(c.top) + c.left, c.width, p);
    // The top row serves as the pattern for the rows below it.
    for (int y = c.top + 1; y < c.bottom(); ++y) std::memcpy(row(y) + c.left, first, std::size_t(c.width) * sizeof(Pixel));
}

void copyRect(Bitmap& dst, const Edges& to, const Bitmap& src, const Edges& from) {
    copyRect(dst, to, src, from, {0, 0, dst.width(), dst.height()});
}

void copyRect(Bitmap& dst, const Edges& to, const Bitmap& src, const Edges& from, const Rect& clip) {
    const int dw = to.width(), dh = to.height(), sw = from.width(), sh = from.height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    // Only the loops are narrowed by the clip. Source positions are still counted from `to`, so a
    // partly clipped picture keeps its scale and place.
    Rect target = intersect(intersect({to.left, to.top, dw, dh}, clip), {0, 0, dst.width(), dst.height()});
    if (target.empty()) return;
    for (int y = target.top; y < target.bottom(); ++y) {
        // nearest source row for this destination row
        const int sy = from.top + int((long long)(y - to.top) * sh / dh);
        if (sy < 0 || sy >= src.height()) continue;
        const Pixel* srow = src.row(sy);
        Pixel* drow = dst.row(y);
        for (int x = target.left; x < target.right(); ++x) {
            const int sx = from.left + int((long long)(x - to.left) * sw / dw);
            if (sx < 0 || sx >= src.width()) continue;
            drow[x] = srow[sx];
        }
    }
}

}  // namespace ui
