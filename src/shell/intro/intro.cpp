#include "shell/intro/intro.h"

#include "app/unit2.h"
#include "shell/intro/handlers.h"
#include "ui/gauge.h"
#include "ui/label.h"
#include "ui/shape.h"

namespace shell::intro {

namespace {

struct SplashElement {
    const char* name;
    ui::Kind kind;
    ui::Rect bounds;
    ui::Color color;  // the fill of a shape, the background of the label
    bool outline;     // a 1-pixel black outline
    bool visible;
};

// In creation order: later elements are painted over earlier ones.
constexpr SplashElement layout[] = {
    {"Shape1", ui::Kind::Shape, {232, 240, 337, 113}, ui::colors::blue, true, false},
    {"Shape4", ui::Kind::Shape, {276, 251, 255, 89}, ui::colors::black, true, false},
    {"Shape3", ui::Kind::Shape, {544, 240, 17, 113}, ui::colors::yellow, false, false},
    {"Shape2", ui::Kind::Shape, {248, 240, 17, 113}, ui::colors::yellow, false, false},
    {"PaintBox1", ui::Kind::PaintBox, {279, 255, 249, 81}, ui::colors::black, false, true},
    {"Label1", ui::Kind::Label, {304, 56, 32, 13}, ui::colors::yellow, false, false},
};

ui::Element& create(ui::Window& window, const SplashElement& e) {
    switch (e.kind) {
        case ui::Kind::Shape: {
            ui::Shape::Style style;
            style.brush = e.color;
            style.penClear = !e.outline;
            return window.add<ui::Shape>(nullptr, e.name, e.bounds, style);
        }
        case ui::Kind::Label: {
            auto& label = window.add<ui::Label>(nullptr, e.name, e.bounds, e.name, ui::FontSpec{}, ui::colors::black);
            label.transparent = false;
            label.background = e.color;
            return label;
        }
        default:
            return window.add<ui::PaintBox>(nullptr, e.name, e.bounds);
    }
}

}  // namespace

void paintPending(ui::Window& window) { window.paint(); }

void build(app::Context& ctx) {
    app::TForm2& form = ctx.form2;
    for (const SplashElement& e : layout) create(form.window, e).setVisible(e.visible);

    form.Timer1.onTimer = [&ctx] { Timer1Timer(ctx); };
    form.Timer3.onTimer = [&ctx] { Timer3Timer(ctx); };
    form.Timer4.onTimer = [&ctx] { Timer4Timer(ctx); };
    form.window.onKeyUp = [&ctx](const ui::KeyEvent& key) { FormKeyUp(ctx, key); };
}

}  // namespace shell::intro
