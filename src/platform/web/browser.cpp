/*
 * Bridges the game's C++ to the JavaScript of the page it runs in. Each wrapper in the namespace
 * flattens points, rectangles, spans and strings into numbers and addresses, and calls a small
 * JavaScript function defined above it, which mostly forwards to objects on Module. Those objects
 * must exist before the first call that needs them. The asynchronous functions suspend the C++
 * caller until the page's promise resolves, so the browser can run meanwhile.
 */
#include "platform/web/browser.h"

#include <emscripten.h>

// The page's side of these lives in web/game.js: Module.pn.

EM_JS(int, pn_viewport_width, (), { return Module.pn.viewport()[0]; });
EM_JS(int, pn_viewport_height, (), { return Module.pn.viewport()[1]; });
// A ratio that is missing, zero, negative or above 8 counts as 1: 2 stays 2, while 10 becomes 1.
EM_JS(double, pn_pixel_ratio, (), {
    const r = window.devicePixelRatio;
    return r > 0 && r <= 8 ? r : 1;
});
EM_JS(void, pn_size_canvas, (int w, int h, int cssW, int cssH), { Module.pn.sizeCanvas(w, h, cssW, cssH); });
EM_JS(void, pn_show_layout, (int gx, int gy, int gw, int gh, int px, int py, int pw, int ph),
      { Module.pn.layout = {game: [gx, gy, gw, gh], pad: [px, py, pw, ph]}; });
// The text is copied into a JavaScript string, so the C++ buffer need only last for the call.
EM_JS(void, pn_show_box, (const char* text), { Module.pn.box = UTF8ToString(text); });
EM_JS(void, pn_put_pixels, (const void* frame, int width, int height, int x, int y, int w, int h),
      { Module.pn.putPixels(frame, width, height, x, y, w, h); });
EM_ASYNC_JS(void, pn_wait_for_input, (int timeoutMs, int forSound), { await Module.pn.waitForInput(timeoutMs, forSound); });
EM_ASYNC_JS(void, pn_await_start, (), { await Module.pn.awaitStart(); });
EM_JS(int, pn_page_hidden, (), { return document.visibilityState === 'hidden' ? 1 : 0; });
EM_JS(int, pn_has_touch, (), { return navigator.maxTouchPoints > 0 || 'ontouchstart' in window ? 1 : 0; });
// subarray is a view into the program's memory, not a copy, so the bytes must be there at least
// until play returns.
EM_JS(void, pn_play_samples, (const void* bytes, int size, int channels, int rate, int sampleBytes, int floating, int loop), {
    Module.pnSound.play(HEAPU8.subarray(bytes, bytes + size), {channels, rate, sampleBytes, floating: floating !== 0}, loop !== 0);
});
EM_JS(int, pn_files_pending, (), { return Module.pnPacks.pending() ? 1 : 0; });
EM_ASYNC_JS(void, pn_await_files, (), { await Module.pnPacks.awaitRest(); });
EM_JS(void, pn_save_storage, (), { Module.pn.saveStorage(); });
EM_ASYNC_JS(void, pn_await_storage, (), { await Module.pn.awaitStorage(); });
// stringToUTF8 writes at most size bytes, the closing zero included, and cuts a longer name. With
// no name, out is left untouched.
EM_JS(int, pn_take_storage_failure, (char* out, int size), {
    const name = Module.pn.takeStorageFailure();
    if (!name) return 0;
    stringToUTF8(name, out, size);
    return 1;
});

namespace platform::browser {

// A JavaScript function here returns a single number, so width and height take two calls.
ui::Point viewportSize() { return {pn_viewport_width(), pn_viewport_height()}; }
double pixelRatio() { return pn_pixel_ratio(); }
void sizeCanvas(ui::Point pixels, ui::Point css) { pn_size_canvas(pixels.x, pixels.y, css.x, css.y); }
void showLayout(const ui::Rect& g, const ui::Rect& p) {
    pn_show_layout(g.left, g.top, g.width, g.height, p.left, p.top, p.width, p.height);
}
void showBox(const std::string& text) { pn_show_box(text.c_str()); }
// The frame's full size goes along with the area, as the row length is needed to find the area's
// rows.
void putPixels(const std::uint32_t* frame, ui::Point size, const ui::Rect& a) {
    pn_put_pixels(frame, size.x, size.y, a.left, a.top, a.width, a.height);
}
void waitForInput(int timeoutMs, Waiting what) { pn_wait_for_input(timeoutMs, what == Waiting::Sound); }
void awaitStart() { pn_await_start(); }
bool pageHidden() { return pn_page_hidden() != 0; }
bool hasTouch() { return pn_has_touch() != 0; }
void playSamples(std::span<const std::uint8_t> samples, const SampleFormat& f, bool loop) {
    pn_play_samples(samples.data(), int(samples.size()), f.channels, f.rate, f.sampleBytes, f.floating, loop);
}
bool filesPending() { return pn_files_pending() != 0; }
void awaitFiles() { pn_await_files(); }
void saveStorage() { pn_save_storage(); }
void awaitStorage() { pn_await_storage(); }
std::optional<std::string> takeStorageFailure() {
    // Room for 127 bytes of UTF-8 and the closing zero.
    char name[128] = {};
    if (!pn_take_storage_failure(name, int(sizeof name))) return std::nullopt;
    return std::string(name);
}

}  // namespace platform::browser
