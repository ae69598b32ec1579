#include "shell/room/dialog.h"

#include <string>

#include "app/unit1.h"
#include "app/unit2.h"
#include "games/pattern/pattern.h"
#include "runtime/error.h"
#include "shell/selection/player_progress.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"

namespace shell::room {

namespace {

// Which picture the pointer was last over (Panel3's Tag).
namespace hover {
constexpr int background = 0;
constexpr int yes = 1;
constexpr int no = 2;
}  // namespace hover

constexpr const char* eggMarkers[] = {"Shape12", "Shape20", "Shape21", "Shape26", "Shape27", "Shape28", "Shape29"};

ui::Panel& dialog(app::Context& ctx) { return ctx.form1.panel("Panel3"); }
ui::Panel& theRoom(app::Context& ctx) { return ctx.form1.panel("Panel1"); }

// Elements of a screen that may not be built: a missing one is skipped.
template <class T = ui::Element>
T* find(app::Context& ctx, const std::string& name) {
    return dynamic_cast<T*>(ctx.form1.window.find(name));
}

void Image9MouseMove(app::Context& ctx) {
    if (dialog(ctx).tag == hover::yes) return;
    ctx.sounds.playAsync("ja.wav");
    dialog(ctx).tag = hover::yes;
}

void Image10MouseMove(app::Context& ctx) {
    if (dialog(ctx).tag == hover::no) return;
    ctx.sounds.playAsync("nein.wav");
    dialog(ctx).tag = hover::no;
}

void Panel3MouseMove(app::Context& ctx) { dialog(ctx).tag = hover::background; }

void leavePatternGame(app::Context& ctx) {
    ctx.sounds.playAsync("ja.wav");
    games::pattern::resetToStageZero(ctx);
    theRoom(ctx).show();
    ctx.form1.panel("Panel2").hide();
}

// The progress is saved before goodbye is said; a save that fails is told
// once and the goodbye still follows, so the child is never left in front
// of an empty window.
void quitTheGame(app::Context& ctx) {
    try {
        selection::writeProgress(ctx);
    } catch (const runtime::Error& e) {
        ctx.loop.errorBoxes().show(e.what());
    }
    ctx.sounds.playSync("bisbald.wav");
    ctx.form2.Timer2.setEnabled(true);
    ctx.form1.FormClose();
}

void leaveShapePuzzle(app::Context& ctx) {
    ctx.form1.panel("Panel5").hide();
    theRoom(ctx).show();
}

void leaveEggHunt(app::Context& ctx) {
    for (const char* marker : eggMarkers)
        if (auto* frame = find<ui::Shape>(ctx, marker)) frame->setPenClear(true);
    ctx.form1.panel("Panel7").hide();
    theRoom(ctx).show();
}

void leaveMaze(app::Context& ctx) {
    if (auto* beetle = find(ctx, "kafer")) beetle->moveTo(11, 188);
    ctx.form1.panel("Panel8").hide();
    theRoom(ctx).show();
    ctx.form1.Timer4.setEnabled(false);
}

void leaveWordPuzzle(app::Context& ctx) {
    for (int n = 5; n <= 20; ++n)
        if (auto* letter = find(ctx, "Label" + std::to_string(n))) letter->show();
    for (int n = 1; n <= 16; ++n)
        if (auto* target = find<ui::Label>(ctx, "f" + std::to_string(n))) target->setColor(ui::colors::white);
    ctx.loadPicture(ctx.form1.get<ui::Picture>("Image28"), "ei.bmp");
    for (const char* picture : {"hase", "ei"})
        if (auto* p = find(ctx, picture)) p->hide();
    theRoom(ctx).show();
    ctx.form1.panel("Panel9").hide();
}

void Image9Click(app::Context& ctx) {
    const int code = theRoom(ctx).tag;
    theRoom(ctx).tag = leaveCodes::none;
    dialog(ctx).hide();
    switch (code) {
        case leaveCodes::patternGame: return leavePatternGame(ctx);
        case leaveCodes::quit: return quitTheGame(ctx);
        case leaveCodes::shapePuzzle: return leaveShapePuzzle(ctx);
        case leaveCodes::eggHunt: return leaveEggHunt(ctx);
        case leaveCodes::maze: return leaveMaze(ctx);
        case leaveCodes::wordPuzzle: return leaveWordPuzzle(ctx);
        default: return;
    }
}

// Games left open beneath the dialog simply go on; the two screens that
// were hidden for the question come back.
void Image10Click(app::Context& ctx) {
    ctx.sounds.playAsync("nein.wav");
    dialog(ctx).hide();
    const int code = theRoom(ctx).tag;
    if (code == leaveCodes::shapePuzzle) ctx.form1.panel("Panel5").show();
    if (code == leaveCodes::quit) theRoom(ctx).show();
}

}  // namespace

void buildDialog(app::Context& ctx) {
    auto& w = ctx.form1.window;
    auto& panel = dialog(ctx);
    const ui::PictureFlags transparent{.transparent = true};
    auto& yes = w.add<ui::Picture>(&panel, "Image9", ui::Rect{8, 8, 40, 40}, transparent);
    auto& no = w.add<ui::Picture>(&panel, "Image10", ui::Rect{56, 8, 40, 40}, transparent);
    for (ui::Picture* answer : {&yes, &no}) answer->cursor = ui::cursors::handPoint;

    yes.onMouseMove = [&ctx](ui::Element&, const ui::MouseEvent&) { Image9MouseMove(ctx); };
    no.onMouseMove = [&ctx](ui::Element&, const ui::MouseEvent&) { Image10MouseMove(ctx); };
    panel.onMouseMove = [&ctx](ui::Element&, const ui::MouseEvent&) { Panel3MouseMove(ctx); };
    yes.onClick = [&ctx](ui::Element&) { Image9Click(ctx); };
    no.onClick = [&ctx](ui::Element&) { Image10Click(ctx); };
}

}  // namespace shell::room
