// The puzzle panel Panel9: the two words, the sixteen loose letters, the
// exit circle and the pictures beside the words.
#include <string>

#include "app/element_table.h"
#include "assets/catalogue.h"
#include "games/words/handlers.h"
#include "games/words/state.h"

namespace games::words {

namespace {

// Targets and loose letters share this font, so a letter matches its target in size.
constexpr app::FontRow letterFont{.family = assets::letterFont.family, .height = assets::letterFont.height};

// White is state here, not decoration: isEmpty takes a target as free while it is white, and
// takeLettersOff frees it by painting it white again.
constexpr app::ElementRow target(std::string_view name, std::string_view caption, ui::Rect bounds) {
    return app::label(name, bounds, caption, letterFont, ui::colors::white);
}
// A loose letter's bounds are its home; it is dragged with the hand.
constexpr app::ElementRow loose(std::string_view name, std::string_view caption, ui::Rect bounds, ui::Color color) {
    return app::withCursor(ui::cursors::hand2, app::label(name, bounds, caption, letterFont, color));
}

// In creation order, which is not the order of their numbers.
constexpr app::ElementRow targets[] = {
    target("f1", "O", {80, 8, 25, 37}),     target("f16", "i", {322, 41, 7, 37}),
    target("f15", "e", {306, 40, 17, 37}),  target("f9", "e", {206, 8, 17, 37}),
    target("f8", "s", {190, 8, 16, 37}),    target("f7", "a", {172, 8, 18, 37}),
    target("f6", "h", {155, 8, 18, 37}),    target("f5", "r", {144, 8, 11, 37}),
    target("f4", "e", {128, 8, 17, 37}),    target("f3", "t", {120, 8, 9, 37}),
    target("f2", "s", {104, 8, 16, 37}),    target("f14", "r", {296, 40, 11, 37}),
    target("f13", "e", {280, 40, 17, 37}),  target("f12", "t", {272, 40, 9, 37}),
    target("f11", "s", {256, 40, 16, 37}),  target("f10", "O", {232, 40, 25, 37}),
};

// The captions match those of the targets one for one, since a placed letter is hidden and can't
// serve twice. None may be white: the target takes over the letter's colour and would still count
// as empty. The names must run from Label5 to Label20 without a gap, because build and
// takeLettersOff look them up by number.
constexpr app::ElementRow looseLetters[] = {
    loose("Label5", "O", {40, 216, 25, 37}, ui::rgb(0, 0, 255)),
    loose("Label6", "s", {136, 216, 16, 37}, ui::rgb(0, 255, 0)),
    loose("Label7", "t", {112, 200, 9, 37}, ui::rgb(255, 255, 0)),
    loose("Label8", "e", {248, 200, 17, 37}, ui::rgb(255, 0, 0)),
    loose("Label9", "r", {48, 272, 11, 37}, ui::rgb(255, 0, 255)),
    loose("Label10", "h", {243, 152, 18, 37}, ui::rgb(128, 0, 128)),
    loose("Label11", "a", {148, 128, 18, 37}, ui::rgb(255, 0, 255)),
    loose("Label12", "s", {262, 256, 16, 37}, ui::rgb(255, 255, 0)),
    loose("Label13", "e", {174, 112, 17, 37}, ui::rgb(255, 128, 0)),
    loose("Label14", "O", {328, 248, 25, 37}, ui::rgb(0, 255, 255)),
    loose("Label15", "t", {360, 136, 9, 37}, ui::rgb(128, 0, 128)),
    loose("Label16", "s", {312, 112, 16, 37}, ui::rgb(255, 128, 128)),
    loose("Label17", "e", {392, 120, 17, 37}, ui::rgb(0, 0, 255)),
    loose("Label18", "i", {458, 129, 7, 37}, ui::rgb(255, 0, 0)),
    loose("Label19", "r", {376, 192, 11, 37}, ui::rgb(255, 255, 0)),
    loose("Label20", "e", {402, 248, 17, 37}, ui::rgb(0, 255, 0)),
};

constexpr ui::Shape::Style exitCircleStyle{.type = ui::ShapeType::Circle, .brush = ui::colors::red};

// Both pictures start hidden because checkWords reads a visible one as a word already announced;
// it loads each image just before showing it.
constexpr app::ElementRow exitAndPictures[] = {
    app::pointing(app::shape("Shape9", {463, 295, 25, 25}, exitCircleStyle)),
    app::hidden(app::picture("hase", {88, 48, 89, 89}, {.transparent = true, .center = true})),
    app::hidden(app::picture("ei", {360, 48, 41, 41}, {.transparent = true})),
};

}  // namespace

void buildPuzzle(app::Context& ctx) {
    ui::Window& window = ctx.form1.window;
    ui::Panel& panel = puzzle(ctx);
    // Targets go in first, so that the letters dragged over them are painted on top.
    app::addElements(window, &panel, targets);
    app::addElements(window, &panel, looseLetters);
    // Homes are kept apart from the labels, whose own place changes with each drag: Label5 gets
    // {40, 216}. homeOf throws for a letter without an entry, so this covers the whole table.
    for (const app::ElementRow& l : looseLetters) values(ctx).homes[std::string(l.name)] = {l.bounds.left, l.bounds.top};
    app::addElements(window, &panel, exitAndPictures);
}

}  // namespace games::words
