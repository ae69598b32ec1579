// The puzzle panel Panel9: the two words, the sixteen loose letters, the
// exit circle and the pictures beside the words.
#include <string>

#include "assets/catalogue.h"
#include "games/words/handlers.h"
#include "games/words/state.h"
#include "ui/label.h"
#include "ui/shape.h"

namespace games::words {

namespace {

struct Letter {
    const char* name;
    const char* caption;
    ui::Rect bounds;  // a loose letter's bounds are its home
    ui::Color color;
};

constexpr ui::Color white = ui::colors::white;

// In creation order, which is not the order of their numbers.
constexpr Letter targets[] = {
    {"f1", "O", {80, 8, 25, 37}, white},     {"f16", "i", {322, 41, 7, 37}, white},
    {"f15", "e", {306, 40, 17, 37}, white},  {"f9", "e", {206, 8, 17, 37}, white},
    {"f8", "s", {190, 8, 16, 37}, white},    {"f7", "a", {172, 8, 18, 37}, white},
    {"f6", "h", {155, 8, 18, 37}, white},    {"f5", "r", {144, 8, 11, 37}, white},
    {"f4", "e", {128, 8, 17, 37}, white},    {"f3", "t", {120, 8, 9, 37}, white},
    {"f2", "s", {104, 8, 16, 37}, white},    {"f14", "r", {296, 40, 11, 37}, white},
    {"f13", "e", {280, 40, 17, 37}, white},  {"f12", "t", {272, 40, 9, 37}, white},
    {"f11", "s", {256, 40, 16, 37}, white},  {"f10", "O", {232, 40, 25, 37}, white},
};

constexpr Letter looseLetters[] = {
    {"Label5", "O", {40, 216, 25, 37}, ui::rgb(0, 0, 255)},
    {"Label6", "s", {136, 216, 16, 37}, ui::rgb(0, 255, 0)},
    {"Label7", "t", {112, 200, 9, 37}, ui::rgb(255, 255, 0)},
    {"Label8", "e", {248, 200, 17, 37}, ui::rgb(255, 0, 0)},
    {"Label9", "r", {48, 272, 11, 37}, ui::rgb(255, 0, 255)},
    {"Label10", "h", {243, 152, 18, 37}, ui::rgb(128, 0, 128)},
    {"Label11", "a", {148, 128, 18, 37}, ui::rgb(255, 0, 255)},
    {"Label12", "s", {262, 256, 16, 37}, ui::rgb(255, 255, 0)},
    {"Label13", "e", {174, 112, 17, 37}, ui::rgb(255, 128, 0)},
    {"Label14", "O", {328, 248, 25, 37}, ui::rgb(0, 255, 255)},
    {"Label15", "t", {360, 136, 9, 37}, ui::rgb(128, 0, 128)},
    {"Label16", "s", {312, 112, 16, 37}, ui::rgb(255, 128, 128)},
    {"Label17", "e", {392, 120, 17, 37}, ui::rgb(0, 0, 255)},
    {"Label18", "i", {458, 129, 7, 37}, ui::rgb(255, 0, 0)},
    {"Label19", "r", {376, 192, 11, 37}, ui::rgb(255, 255, 0)},
    {"Label20", "e", {402, 248, 17, 37}, ui::rgb(0, 255, 0)},
};

constexpr ui::Shape::Style exitCircleStyle{.type = ui::ShapeType::Circle, .brush = ui::colors::red};

ui::FontSpec letterFont() {
    return {.family = std::string(assets::letterFont.family), .height = assets::letterFont.height};
}

ui::Label& add(ui::Window& window, ui::Panel& panel, const Letter& l) {
    return window.add<ui::Label>(&panel, l.name, l.bounds, l.caption, letterFont(), l.color);
}

}  // namespace

void buildPuzzle(app::Context& ctx) {
    ui::Window& window = ctx.form1.window;
    ui::Panel& panel = puzzle(ctx);
    for (const Letter& t : targets) add(window, panel, t);
    for (const Letter& l : looseLetters) {
        ui::Label& loose = add(window, panel, l);
        values(ctx).homes[l.name] = {l.bounds.left, l.bounds.top};
        loose.cursor = ui::cursors::hand2;
    }
    window.add<ui::Shape>(&panel, "Shape9", ui::Rect{463, 295, 25, 25}, exitCircleStyle).cursor = ui::cursors::handPoint;
    window.add<ui::Picture>(&panel, "hase", ui::Rect{88, 48, 89, 89}, ui::PictureFlags{.transparent = true, .center = true}).hide();
    window.add<ui::Picture>(&panel, "ei", ui::Rect{360, 48, 41, 41}, ui::PictureFlags{.transparent = true}).hide();
}

}  // namespace games::words
