#include "platform/web/canvas_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/shared/scale.h"

namespace platform {

namespace {

constexpr std::uint32_t opaqueBlack = 0xFF000000u;

// 0x00RRGGBB to the bytes R, G, B, A of a little-endian word.
constexpr std::uint32_t toCanvas(ui::Pixel p) { return opaqueBlack | (p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu); }

void drawLayer(std::vector<std::uint32_t>& frame, int stride, ui::Rect area, const CanvasFrame::Layer& layer) {
    const ui::Bitmap& b = *layer.bitmap;
    const ui::Rect& place = layer.place;
    const ui::Rect r = ui::intersect(area, place);
    if (r.empty() || b.empty()) return;
    const bool repeated = place.width % b.width() == 0 && place.height % b.height() == 0 &&
                          place.width / b.width() == place.height / b.height();
    if (repeated) {
        // each pixel a run of k canvas pixels; the k canvas rows of a
        // picture row are the same, so all but the first are copies
        const int k = place.width / b.width();
        for (int y = r.top; y < r.bottom(); ++y) {
            std::uint32_t* out = frame.data() + std::size_t(y) * std::size_t(stride);
            if (y > r.top && (y - place.top) % k != 0) {
                std::copy_n(out - stride + r.left, r.width, out + r.left);
                continue;
            }
            const ui::Pixel* in = b.row((y - place.top) / k);
            int from = (r.left - place.left) / k;
            for (int x = r.left; x < r.right(); ++from) {
                const std::uint32_t c = toCanvas(in[from]);
                for (const int end = std::min(r.right(), place.left + (from + 1) * k); x < end; ++x) out[x] = c;
            }
        }
        return;
    }
    // enlarged to the next whole scale and smoothly shrunk: every pixel an
    // even block with soft edges of at most one canvas pixel
    const std::vector<ScaleTap> columns = scaleTaps(r.left - place.left, r.width, place.width, b.width(), b.width());
    const std::vector<ScaleTap> rows = scaleTaps(r.top - place.top, r.height, place.height, b.height(), b.height());
    // A row of the picture made as wide as the canvas area once, for all the
    // canvas rows that show it: most canvas pixels are then a copy.
    std::vector<ui::Pixel> upper(columns.size()), lower(columns.size());
    int upperRow = -1, lowerRow = -1;
    const auto widen = [&](int from, std::vector<ui::Pixel>& line) {
        const ui::Pixel* in = b.row(from);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const ScaleTap& c = columns[i];
            line[i] = c.weight ? mixPixels(in[c.first], in[c.second], c.weight) : in[c.first];
        }
    };
    for (int y = r.top; y < r.bottom(); ++y) {
        const ScaleTap& row = rows[std::size_t(y - r.top)];
        if (row.first != upperRow) {
            if (row.first == lowerRow) {
                std::swap(upper, lower);
                std::swap(upperRow, lowerRow);
            } else {
                widen(row.first, upper);
                upperRow = row.first;
            }
        }
        std::uint32_t* out = frame.data() + std::size_t(y) * std::size_t(stride) + std::size_t(r.left);
        if (row.weight == 0 || row.second == row.first) {
            for (const ui::Pixel p : upper) *out++ = toCanvas(p);
            continue;
        }
        if (row.second != lowerRow) {
            widen(row.second, lower);
            lowerRow = row.second;
        }
        for (std::size_t i = 0; i < upper.size(); ++i) *out++ = toCanvas(mixPixels(upper[i], lower[i], row.weight));
    }
}

}  // namespace

void CanvasFrame::resize(ui::Point size) {
    size_ = {std::max(0, size.x), std::max(0, size.y)};
    pixels_.assign(std::size_t(size_.x) * std::size_t(size_.y), opaqueBlack);
}

void CanvasFrame::compose(ui::Rect area, std::span<const Layer> layers) {
    area = ui::intersect(area, {0, 0, size_.x, size_.y});
    if (area.empty()) return;
    // Every layer is opaque: what a later layer covers wholly is not drawn
    // (the splash beneath the game window, the page's black beneath both).
    const auto coveredFrom = [&](std::size_t first, const ui::Rect& r) {
        for (std::size_t j = first; j < layers.size(); ++j)
            if (layers[j].bitmap && ui::intersect(r, layers[j].place) == r) return true;
        return false;
    };
    if (!coveredFrom(0, area)) {
        for (int y = area.top; y < area.bottom(); ++y)
            std::fill_n(pixels_.data() + std::size_t(y) * std::size_t(size_.x) + std::size_t(area.left), area.width, opaqueBlack);
    }
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].bitmap && !coveredFrom(i + 1, ui::intersect(area, layers[i].place))) drawLayer(pixels_, size_.x, area, layers[i]);
}

ui::Pixel CanvasFrame::at(int x, int y) const {
    const std::uint32_t c = pixels_[std::size_t(y) * std::size_t(size_.x) + std::size_t(x)];
    return (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

ui::Rect placedArea(ui::Rect a, ui::Point size, const ui::Rect& place) {
    if (a.empty() || size.x <= 0 || size.y <= 0) return {};
    // one pixel more on each side: smoothing reaches into the neighbours
    const auto from = [](int v, int placed, int own) { return int(std::floor(double(v) * placed / own)) - 1; };
    const auto to = [](int v, int placed, int own) { return int(std::ceil(double(v) * placed / own)) + 1; };
    const int left = place.left + from(a.left, place.width, size.x), top = place.top + from(a.top, place.height, size.y);
    const int right = place.left + to(a.right(), place.width, size.x), bottom = place.top + to(a.bottom(), place.height, size.y);
    return ui::intersect({left, top, right - left, bottom - top}, place);
}

}  // namespace platform
