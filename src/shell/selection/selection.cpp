#include "shell/selection/selection.h"

#include <string>

#include "app/element_table.h"
#include "app/screens.h"
#include "app/unit1.h"
#include "games/module.h"
#include "shell/selection/player_progress.h"
#include "shell/selection/progress_file.h"
#include "ui/canvas.h"
#include "ui/picture.h"

namespace shell::selection {

namespace {

// A figure to choose, with the file of its player's progress in its hint.
constexpr app::ElementRow figure(std::string_view name, ui::Point place, std::string_view progressFile) {
    return app::withHint(progressFile, app::pointing(app::picture(name, {place.x, place.y, 30, 76}, {.transparent = true, .autoSize = true})));
}

// In Panel4 in creation order: the ground, then the figures. From left to
// right on the screen they stand Image17, Image15, Image16, Image12,
// Image13, Image14, Image18, and the files count m1.dat ... m7.dat in that order.
constexpr app::ElementRow ground = app::picture("Image19", {0, 1, 497, 329});
constexpr app::ElementRow figures[] = {
    figure("Image12", {176, 224}, "m4.dat"),
    figure("Image13", {256, 200}, "m5.dat"),
    figure("Image14", {312, 152}, "m6.dat"),
    figure("Image15", {64, 160}, "m2.dat"),
    figure("Image16", {136, 176}, "m3.dat"),
    figure("Image17", {16, 200}, "m1.dat"),
    figure("Image18", {384, 208}, "m7.dat"),
};

// The chosen figure is painted over the room figure's own picture; where the
// chosen one has its key colour, the room figure's earlier pixels stay.
void drawOverRoomFigure(ui::Picture& roomFigure, const ui::Picture& figure) {
    const ui::Bitmap* chosen = figure.picture();
    if (!chosen || chosen->empty()) return;
    ui::Bitmap& target = roomFigure.canvas();
    const ui::Pixel key = chosen->keyColor();
    ui::Canvas(target, {0, 0}, {0, 0, target.width(), target.height()}, nullptr).drawBitmap(*chosen, 0, 0, &key);
    roomFigure.changed();
}

// The room as the player's file records each game. Games whose restoring
// loads no picture come first, then the room timer starts, so that a
// picture that can't be loaded still leaves the welcome to come. Each game
// is restored on its own: a picture that can't be loaded costs only its own
// game's picture, never the other games' rewards, which quitting would
// otherwise write as not won.
void restoreGames(app::Context& ctx, bool beforeRoomTimer) {
    for (const games::Module* game : games::all()) {
        if (game->restoredBeforeRoomTimer != beforeRoomTimer) continue;
        if (progress::recordsWon(ctx.form1.Memo1, game->progressLine))
            ctx.loop.guard([&] { game->showWon(ctx); }, std::string(game->name) + "'s restored win");
        else if (game->showNotWon)
            ctx.loop.guard([&] { game->showNotWon(ctx); }, std::string(game->name) + "'s restored room");
    }
}

void Image17Click(app::Context& ctx, ui::Element& sender) {
    auto& form = ctx.form1;
    drawOverRoomFigure(form.get<ui::Picture>("Image2"), static_cast<ui::Picture&>(sender));
    app::room(ctx).show();
    form.panel("Panel4").hide();
    form.panel("Panel4").hint = sender.hint;
    readProgress(ctx, sender.hint);
    restoreGames(ctx, true);
    form.Timer1.setEnabled(true);
    restoreGames(ctx, false);
}

}  // namespace

void build(app::Context& ctx) {
    auto& w = ctx.form1.window;
    auto& panel = ctx.form1.panel("Panel4");
    app::addElement(w, &panel, ground);
    for (const app::ElementRow& f : figures)
        app::addElement(w, &panel, f).onClick = [&ctx](ui::Element& sender) { Image17Click(ctx, sender); };
}

void saveBeforeForcedEnd(app::Context& ctx) {
    if (!progressKept(ctx)) return;
    try {
        writeProgress(ctx);
    } catch (const std::exception&) {
        // the program is ending: there is no one left to tell
    }
}

}  // namespace shell::selection
