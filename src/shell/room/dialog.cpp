/*
 * Builds the yes/no question asked before a game or the whole program is left, and acts on the
 * answer. The leave code says what is being left: quit leads to the goodbye or back to the room,
 * another code is looked up among the games. The panel's tag remembers the picture last hovered,
 * so that its word is spoken once per visit.
 */
#include "shell/room/dialog.h"

#include <utility>

#include "app/element_table.h"
#include "app/screens.h"
#include "app/unit1.h"
#include "assets/file_names.h"
#include "games/module.h"
#include "shell/goodbye.h"
#include "shell/selection/player_progress.h"

namespace shell::room {

namespace {

// Which picture the pointer was last over (Panel3's Tag).
namespace hover {
constexpr int background = 0;
constexpr int yes = 1;
constexpr int no = 2;
}  // namespace hover

void Image9MouseMove(app::Context& ctx) {
    auto& dialog = app::confirmationDialog(ctx);
    // Moves keep coming while the pointer rests on the picture; without this test each would start
    // the sound again.
    if (dialog.tag == hover::yes) return;
    ctx.sounds.playAsync(assets::sounds::ja);
    dialog.tag = hover::yes;
}

void Image10MouseMove(app::Context& ctx) {
    auto& dialog = app::confirmationDialog(ctx);
    if (dialog.tag == hover::no) return;
    ctx.sounds.playAsync(assets::sounds::nein);
    dialog.tag = hover::no;
}

// Leaving a picture for the background clears the tag, so coming back to the same picture speaks
// again.
void Panel3MouseMove(app::Context& ctx) { app::confirmationDialog(ctx).tag = hover::background; }

void Image9Click(app::Context& ctx) {
    // The code is cleared before anything acts on it, so leaveYes already finds none there.
    const int code = std::exchange(app::leaveCode(ctx), leaveCodes::none);
    app::confirmationDialog(ctx).hide();
    if (code == leaveCodes::quit) return saveAndSayGoodbye(ctx, selection::writeProgress);
    if (const games::Module* game = games::byLeaveCode(code)) game->leaveYes(ctx);
}

// Games left open beneath the dialog simply go on; a screen that was hidden
// for the question comes back.
void Image10Click(app::Context& ctx) {
    ctx.sounds.playAsync(assets::sounds::nein);
    app::confirmationDialog(ctx).hide();
    const int code = app::leaveCode(ctx);
    if (code == leaveCodes::quit) app::room(ctx).show();
    // leaveNo is optional, so it is tested before the call; leaveYes is called untested, so a game
    // with a leave code must set it.
    if (const games::Module* game = games::byLeaveCode(code); game && game->leaveNo) game->leaveNo(ctx);
}

constexpr ui::PictureFlags transparent{.transparent = true};
constexpr app::ElementRow yesRow = app::pointing(app::picture("Image9", {8, 8, 40, 40}, transparent));
constexpr app::ElementRow noRow = app::pointing(app::picture("Image10", {56, 8, 40, 40}, transparent));

}  // namespace

void buildDialog(app::Context& ctx) {
    auto& w = ctx.form1.window;
    auto& panel = app::confirmationDialog(ctx);
    ui::Element& yes = app::addElement(w, &panel, yesRow);
    ui::Element& no = app::addElement(w, &panel, noRow);

    yes.onMouseMove = [&ctx](ui::Element&, const ui::MouseEvent&) { Image9MouseMove(ctx); };
    no.onMouseMove = [&ctx](ui::Element&, const ui::MouseEvent&) { Image10MouseMove(ctx); };
    panel.onMouseMove = [&ctx](ui::Element&, const ui::MouseEvent&) { Panel3MouseMove(ctx); };
    yes.onClick = [&ctx](ui::Element&) { Image9Click(ctx); };
    no.onClick = [&ctx](ui::Element&) { Image10Click(ctx); };
}

}  // namespace shell::room
