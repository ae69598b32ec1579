// The hunt panel Panel7: the hunt picture, the egg markers over it and the exit.
#include "assets/file_names.h"
#include "games/eggs/handlers.h"
#include "ui/panel.h"
#include "ui/picture.h"

namespace games::eggs {

namespace {

// The picture takes its own size when loaded, keeping its top-left corner.
constexpr app::ElementRow huntPicture = app::pointing(app::picture("Image22", {-15, 304, 521, 464}, {.stretch = true, .autoSize = true}));

constexpr ui::Shape::Style exitCircle{.type = ui::ShapeType::Circle, .brush = ui::colors::red, .pen = ui::colors::black};
constexpr app::ElementRow exitRow = app::pointing(app::shape("Shape30", {495, 434, 25, 25}, exitCircle));

}  // namespace

ui::Panel& huntPanel(app::Context& ctx) { return ctx.form1.panel("Panel7"); }

ui::Shape& marker(app::Context& ctx, std::string_view name) { return ctx.form1.get<ui::Shape>(name); }

// In creation order: the picture lies beneath everything else of the panel.
void buildHunt(app::Context& ctx) {
    ui::Window& window = ctx.form1.window;
    ui::Panel& panel = huntPanel(ctx);
    app::addElement(window, &panel, huntPicture);
    app::addElements(window, &panel, markers);
    app::addElement(window, &panel, exitRow);
}

void loadHuntPicture(app::Context& ctx) { ctx.loadPicture(ctx.form1.get<ui::Picture>("Image22"), assets::pictures::eiersuch); }

}  // namespace games::eggs
