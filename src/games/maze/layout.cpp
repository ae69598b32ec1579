// The maze panel Panel8: the beetle, the house, the walls, the birds, the
// level buttons and the exit.
#include <span>
#include <string>

#include "assets/catalogue.h"
#include "games/maze/handlers.h"
#include "games/maze/state.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"

namespace games::maze {

namespace {

struct Wall {
    const char* name;
    ui::Rect bounds;
};

// In creation order; the beetle timer tests them in the order of their numbers.
constexpr Wall walls[] = {
    {"B5", {55, 43, 17, 129}},    {"B14", {71, 155, 113, 17}},  {"B1", {-16, -112, 18, 534}}, {"B16", {303, 171, 57, 17}},
    {"B8", {143, 67, 17, 105}},   {"B6", {120, 51, 401, 17}},   {"B18", {335, 179, 17, 73}},  {"B24", {55, 379, 369, 17}},
    {"B2", {-144, -1, 767, 4}},   {"B3", {624, -96, 3, 535}},   {"B17", {410, 179, 110, 17}}, {"B10", {295, 115, 209, 17}},
    {"B21", {24, 240, 9, 17}},    {"B12", {624, 440, 9, 81}},   {"B4", {-144, 425, 745, 3}},  {"B19", {55, 172, 17, 184}},
    {"B29", {335, 243, 210, 9}},  {"B11", {447, 123, 17, 65}},  {"B7", {584, 0, 24, 68}},     {"B13", {591, 59, 17, 353}},
    {"B28", {527, 395, 65, 17}},  {"B27", {511, 243, 17, 166}}, {"B26", {511, 328, 34, 12}},  {"B20", {167, 171, 17, 134}},
    {"B23", {119, 291, 65, 17}},  {"B22", {111, 211, 17, 97}},  {"B15", {239, 131, 17, 249}}, {"B9", {239, 107, 73, 25}},
    {"B25", {327, 307, 193, 9}},
};
static_assert(std::size(walls) == wallCount);

constexpr ui::Shape::Style wallLook{.brush = ui::rgb(128, 64, 0), .pen = ui::colors::black};
constexpr ui::Shape::Style exitLook{.type = ui::ShapeType::Circle, .brush = ui::colors::red, .pen = ui::colors::black};

struct Figure {
    const char* name;
    ui::Rect bounds;
};

// The beetle is created first: everything else is painted over it.
constexpr Figure beneathTheWalls[] = {
    {"kafer", {beetleHome.x, beetleHome.y, 42, 27}},
    {"ziel", {432, 326, 64, 99}},
};
constexpr Figure birds[] = {
    {"feind", {526, 148, 43, 34}},
    {"feind2", {334, 268, 43, 34}},
};

struct LevelButton {
    const char* name;
    ui::Rect bounds;
    const char* caption;
    ui::Color color;
    bool underlined;
};

// They stand on the wall B9.
constexpr LevelButton levelButtons[] = {
    {"Label1", {247, 110, 11, 20}, "1", ui::rgb(0, 255, 0), false},
    {"Label2", {271, 110, 11, 20}, "2", ui::rgb(255, 0, 255), false},
    {"Label3", {295, 110, 11, 20}, "3", ui::rgb(255, 0, 0), true},
};

constexpr ui::Rect exitPlace{592, 392, 25, 25};

// Without a keyboard at hand (a tablet), the arrow keys and Shift as a pad
// of buttons beside the field: a cross of arrows around the stop.
constexpr app::OnScreenKey touchKeys[] = {
    {38, "↑", {1, 0}}, {37, "←", {0, 1}}, {16, "■", {1, 1}}, {39, "→", {2, 1}}, {40, "↓", {1, 2}},
};

void addFigures(ui::Window& window, ui::Panel& panel, std::span<const Figure> figures) {
    for (const Figure& f : figures) {
        const assets::ResourcePicture* stored = assets::findResourcePicture(f.name);
        window.add<ui::Picture>(&panel, f.name, f.bounds, stored ? stored->flags : ui::PictureFlags{});
    }
}

}  // namespace

void buildField(app::Context& ctx) {
    ui::Window& window = ctx.form1.window;
    ui::Panel& panel = mazeScreen(ctx);
    addFigures(window, panel, beneathTheWalls);
    for (const Wall& w : walls) window.add<ui::Shape>(&panel, w.name, w.bounds, wallLook);
    addFigures(window, panel, birds);
    for (const LevelButton& b : levelButtons) {
        const ui::FontSpec font{.family = "MS Sans Serif", .height = 16, .bold = true, .underline = b.underlined};
        window.add<ui::Label>(&panel, b.name, b.bounds, b.caption, font, b.color).cursor = ui::cursors::handPoint;
    }
    window.add<ui::Shape>(&panel, "KL", exitPlace, exitLook).cursor = ui::cursors::handPoint;
    ctx.form1.onScreenKeys.push_back({&panel, touchKeys});
}

}  // namespace games::maze
