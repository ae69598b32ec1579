/*
 * Puts the splash elements on form2's window and ties its intro timers and key release to their
 * handlers. Timer1's tick shows the frame and starts Timer3 for the logo, whose last frame starts
 * Timer4 for the title; the title's end, or Esc, leads to introEnd.
 */
#include "shell/intro/intro.h"

#include "app/element_table.h"
#include "app/unit2.h"
#include "shell/intro/handlers.h"

namespace shell::intro {

namespace {

// A bar of the splash's frame, with or without a 1-pixel black outline.
constexpr app::ElementRow bar(std::string_view name, ui::Rect bounds, ui::Color fill, bool outline) {
    // Hidden at first: Timer1's tick shows the bars once the stars are drawn.
    return app::hidden(app::shape(name, bounds, {.brush = fill, .penClear = !outline}));
}

// In creation order: later elements are painted over earlier ones.
constexpr app::ElementRow layout[] = {
    bar("Shape1", {232, 240, 337, 113}, ui::colors::blue, true),
    bar("Shape4", {276, 251, 255, 89}, ui::colors::black, true),
    bar("Shape3", {544, 240, 17, 113}, ui::colors::yellow, false),
    bar("Shape2", {248, 240, 17, 113}, ui::colors::yellow, false),
    app::paintBox("PaintBox1", {279, 255, 249, 81}),
    app::hidden({.name = "Label1",
                 .kind = ui::Kind::Label,
                 .bounds = {304, 56, 32, 13},
                 .color = ui::colors::black,
                 .caption = "Label1",
                 .opaque = true,
                 .background = ui::colors::yellow}),
};

}  // namespace

void paintPending(ui::Window& window) { window.paint(); }

void build(app::Context& ctx) {
    app::TForm2& form = ctx.form2;
    app::addElements(form.window, nullptr, layout);

    // The handlers hold ctx by reference, so it must outlive the last tick and key event.
    form.Timer1.onTimer = [&ctx] { Timer1Timer(ctx); };
    form.Timer3.onTimer = [&ctx] { Timer3Timer(ctx); };
    form.Timer4.onTimer = [&ctx] { Timer4Timer(ctx); };
    form.window.onKeyUp = [&ctx](const ui::KeyEvent& key) { FormKeyUp(ctx, key); };
}

}  // namespace shell::intro
