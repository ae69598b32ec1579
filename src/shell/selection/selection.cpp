#include "shell/selection/selection.h"

#include <string>

#include "app/unit1.h"
#include "app/screens.h"
#include "games/module.h"
#include "shell/selection/player_progress.h"
#include "shell/selection/progress_file.h"
#include "ui/canvas.h"
#include "ui/picture.h"

namespace shell::selection {

namespace {

struct Figure {
    const char* name;
    ui::Point place;  // in Panel4
    const char* progressFile;
};

// In creation order. From left to right on the screen they stand Image17,
// Image15, Image16, Image12, Image13, Image14, Image18, and the files count
// m1.dat ... m7.dat in that order.
constexpr Figure figures[] = {
    {"Image12", {176, 224}, "m4.dat"},
    {"Image13", {256, 200}, "m5.dat"},
    {"Image14", {312, 152}, "m6.dat"},
    {"Image15", {64, 160}, "m2.dat"},
    {"Image16", {136, 176}, "m3.dat"},
    {"Image17", {16, 200}, "m1.dat"},
    {"Image18", {384, 208}, "m7.dat"},
};
constexpr int figureWidth = 30;
constexpr int figureHeight = 76;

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
    w.add<ui::Picture>(&panel, "Image19", ui::Rect{0, 1, 497, 329});
    for (const Figure& f : figures) {
        auto& figure = w.add<ui::Picture>(&panel, f.name, ui::Rect{f.place.x, f.place.y, figureWidth, figureHeight},
                                          ui::PictureFlags{.transparent = true, .autoSize = true});
        figure.cursor = ui::cursors::handPoint;
        figure.hint = f.progressFile;
        figure.onClick = [&ctx](ui::Element& sender) { Image17Click(ctx, sender); };
    }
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
