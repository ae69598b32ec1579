#include <string>
#include <string_view>

#include "app/unit2.h"
#include "assets/catalogue.h"
#include "shell/intro/counters.h"
#include "shell/intro/handlers.h"
#include "ui/canvas.h"
#include "ui/label.h"

namespace shell::intro {

namespace {

constexpr std::string_view logoText = "Marnolux";
constexpr std::string_view titleText = "Das Pummelnest";
constexpr int logoFrames = 98;
constexpr int titleStep = 2;
constexpr int titleEnd = 370;

ui::FontSpec introFont() {
    return {std::string(assets::introFont.family), assets::introFont.height, assets::introFont.measure == assets::FontHeight::cell};
}

// A frame's buffer: the text at (1, 1), coloured on black.
ui::Bitmap composeFrame(ui::Fonts& fonts, int width, int height, std::string_view text, ui::Color color) {
    ui::Bitmap buffer(width, height, ui::toPixel(ui::colors::black));
    ui::Canvas(buffer, {0, 0}, {0, 0, width, height}, &fonts).text(introFont(), text, 1, 1, color);
    return buffer;
}

// Copies the buffer's rectangle onto PaintBox1, scaled; `to` is in the paint
// box's coordinates and nothing lands outside the box.
void copyToPaintBox(ui::Window& window, const ui::Bitmap& buffer, const ui::Edges& from, const ui::Edges& to) {
    paintPending(window);
    const ui::Rect box = window.require("PaintBox1").windowRect();
    const ui::Edges onWindow{to.left + box.left, to.top + box.top, to.right + box.left, to.bottom + box.top};
    ui::copyRect(window.surface(), onWindow, buffer, from, box);
    window.touch(box);
}

}  // namespace

void Timer3Timer(app::Context& ctx) {
    app::TForm2& form = ctx.form2;
    ui::Fonts& fonts = ctx.platform.fonts();
    int& frames = counters(ctx).logoFrames;
    const int t = frames;
    const ui::Bitmap buffer = composeFrame(fonts, 290, 66, logoText, ui::colors::fuchsia);
    const ui::TextSize size = fonts.measure(introFont(), logoText);
    // the source's right and bottom are w and h, one short of the text cell's
    copyToPaintBox(form.window, buffer, {1, 1, size.width, size.height}, {70, 70 - t, 210, 94 - t});
    frames = t + 1;
    if (frames == logoFrames) {
        form.Timer3.setEnabled(false);
        form.Timer4.setEnabled(true);
    }
}

void Timer4Timer(app::Context& ctx) {
    app::TForm2& form = ctx.form2;
    ui::Fonts& fonts = ctx.platform.fonts();
    int& offset = counters(ctx).titleOffset;
    const int u = offset;
    const ui::Bitmap buffer = composeFrame(fonts, 890, 66, titleText, ui::colors::yellow);
    const int w = fonts.measure(introFont(), titleText).width;
    // the text and four black columns after it, rows 1 to 43
    copyToPaintBox(form.window, buffer, {1, 1, w + 5, 44}, {70 - u, 30, w + 55 - u, 74});
    offset = u + titleStep;
    form.window.get<ui::Label>("Label1").setText(std::to_string(offset));
    if (offset >= titleEnd) introEnd(ctx);
}

}  // namespace shell::intro
