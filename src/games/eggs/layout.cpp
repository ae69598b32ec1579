// The hunt panel Panel7: the hunt picture, the egg markers over it and the exit.
#include "assets/file_names.h"
#include "games/eggs/handlers.h"
#include "ui/panel.h"
#include "ui/picture.h"

namespace games::eggs {

namespace {

constexpr ui::Rect picturePlace{-15, 304, 521, 464};
// The picture takes its own size when loaded, keeping its top-left corner.
constexpr ui::PictureFlags pictureFlags{.stretch = true, .autoSize = true};

// Every frame starts hidden: a shown frame marks a marker as already found,
// so a frame shown from the start would keep that egg from ever counting.
constexpr ui::Shape::Style markerStyle{.brushClear = true, .pen = ui::rgb(255, 0, 0), .penWidth = 3, .penClear = true};

constexpr ui::Rect exitPlace{495, 434, 25, 25};
constexpr ui::Shape::Style exitCircle{.type = ui::ShapeType::Circle, .brush = ui::colors::red, .pen = ui::colors::black};

}  // namespace

ui::Panel& huntPanel(app::Context& ctx) { return ctx.form1.panel("Panel7"); }

ui::Shape& marker(app::Context& ctx, std::string_view name) { return ctx.form1.get<ui::Shape>(name); }

// In creation order: the picture lies beneath everything else of the panel.
void buildHunt(app::Context& ctx) {
    ui::Window& window = ctx.form1.window;
    ui::Panel& panel = huntPanel(ctx);
    window.add<ui::Picture>(&panel, "Image22", picturePlace, pictureFlags).cursor = ui::cursors::handPoint;
    for (const Marker& m : markers)
        window.add<ui::Shape>(&panel, std::string(m.name), m.bounds, markerStyle).cursor = ui::cursors::handPoint;
    window.add<ui::Shape>(&panel, "Shape30", exitPlace, exitCircle).cursor = ui::cursors::handPoint;
}

void loadHuntPicture(app::Context& ctx) { ctx.loadPicture(ctx.form1.get<ui::Picture>("Image22"), assets::pictures::eiersuch); }

}  // namespace games::eggs
