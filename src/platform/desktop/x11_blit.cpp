/*
 * Sends pixels to an X window by wrapping them in short-lived XImages. The constructor checks the
 * window's pixel format and leaves gc_ null where it doesn't fit, so usable() has to be true
 * before put() or fillBlack() is called. At scale one the bitmap's own memory is sent; at other
 * scales put() hands over to putScaled(), which fills band_ again and again.
 */
#include "platform/desktop/x11_blit.h"

#include <X11/Xutil.h>

#include <algorithm>

#include "platform/shared/scale.h"
#include "platform/desktop/x11_handles.h"

namespace platform {

namespace {

// Rows of the game's pixels scaled and sent at a time.
constexpr int bandRows = 32;

// Nothing is copied: the image points at the caller's pixels, which have to outlive it. Rows must
// follow each other without gaps, at four bytes a pixel, so a width of 640 means 2560 bytes a row.
XImage* imageOver(Display* d, Visual* v, const ui::Pixel* pixels, int width, int height) {
    return XCreateImage(d, v, 24, ZPixmap, 0, reinterpret_cast<char*>(const_cast<ui::Pixel*>(pixels)), unsigned(width), unsigned(height), 32,
                        width * 4);
}

// XDestroyImage also frees the data it finds, which would free memory owned by a bitmap or a
// vector.
void release(XImage* image) {
    image->data = nullptr;  // the pixels stay the bitmap's
    XDestroyImage(image);
}

}  // namespace

X11Blit::X11Blit(SDL_Window* window) {
    const auto x = x11Handles(window);
    if (!x) return;
    Display* d = x->display;
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, x->window, &a) || a.depth != 24 || a.visual->red_mask != 0xFF0000 ||
        a.visual->green_mask != 0xFF00 || a.visual->blue_mask != 0xFF)
        return;
    // The bits per pixel and the byte order come from the server, not from the visual; a one-pixel
    // image is enough to read them.
    ui::Pixel probe = 0;
    XImage* image = imageOver(d, a.visual, &probe, 1, 1);
    const bool fits = image && image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    if (image) release(image);
    if (!fits) return;
    display_ = d;
    window_ = x->window;
    visual_ = a.visual;
    // Made last, since a set gc_ is what marks the object as usable.
    gc_ = XCreateGC(d, window_, 0, nullptr);
}

X11Blit::~X11Blit() {
    if (gc_) XFreeGC(static_cast<Display*>(display_), static_cast<GC>(gc_));
}

void X11Blit::put(const ui::Bitmap& src, ui::Rect area, Scale shown, ui::Point size) {
    auto* d = static_cast<Display*>(display_);
    auto* gc = static_cast<GC>(gc_);
    auto* v = static_cast<Visual*>(visual_);
    if (shown != Scale::whole(1)) return putScaled(src, area, shown, size);
    // Only the right and bottom edges are cut: an area from 600 with a width of 100 in a window
    // 640 wide leaves 40.
    const int width = std::min(area.width, size.x - area.left);
    const int height = std::min(area.height, size.y - area.top);
    if (width <= 0 || height <= 0) return;
    XImage* image = imageOver(d, v, src.row(0), src.width(), src.height());
    if (!image) return;
    XPutImage(d, window_, gc, image, area.left, area.top, area.left, area.top, unsigned(width), unsigned(height));
    release(image);
    XFlush(d);
}

// Scaled, the screen pixels are made in bands of rows, each from the game's
// pixels around it; the last row and column may show only part of their blocks.
void X11Blit::putScaled(const ui::Bitmap& src, ui::Rect area, Scale scale, ui::Point size) {
    auto* d = static_cast<Display*>(display_);
    auto* gc = static_cast<GC>(gc_);
    auto* v = static_cast<Visual*>(visual_);
    // The picture ends at the window's edge or at its own scaled edge, whichever comes first.
    const ui::Point shown{std::min(size.x, scale.toScreen(src.width())), std::min(size.y, scale.toScreen(src.height()))};
    const ui::Rect dest = screenArea(area, scale, shown);
    // The step grows with the scale: where nextWhole() is 2 a band has 64 screen rows, and 150
    // rows go out as 64, 64 and 22.
    for (int top = dest.top; top < dest.bottom(); top += bandRows * scale.nextWhole()) {
        const ui::Rect band{dest.left, top, dest.width, std::min(bandRows * scale.nextWhole(), dest.bottom() - top)};
        scaleArea(src, band, scale, band_);
        XImage* image = imageOver(d, v, band_.data(), band.width, band.height);
        if (!image) return;
        // XPutImage is done with the pixels when it returns, so the next round may overwrite
        // band_.
        XPutImage(d, window_, gc, image, 0, 0, band.left, band.top, unsigned(band.width), unsigned(band.height));
        release(image);
    }
    XFlush(d);
}

void X11Blit::fillBlack(ui::Point size) {
    auto* d = static_cast<Display*>(display_);
    auto* gc = static_cast<GC>(gc_);
    XSetForeground(d, gc, 0);
    XFillRectangle(d, window_, gc, 0, 0, unsigned(size.x), unsigned(size.y));
    // XFlush would only send the request; XSync waits until the server has handled it.
    XSync(d, False);
}

}  // namespace platform
