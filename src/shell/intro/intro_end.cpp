#include "app/unit1.h"
#include "app/unit2.h"
#include "assets/file_names.h"
#include "shell/intro/handlers.h"

namespace shell::intro {

namespace {

constexpr int escKey = 27;
constexpr ui::Rect selectionPlace{56, 48, 497, 329};

// Esc before the first tick: that tick's preload happens here instead and the
// tick is called off, so the intro ends only once and the player selection
// never appears without its figures.
void preloadInsteadOfFirstTick(app::Context& ctx) {
    app::TForm2& form = ctx.form2;
    if (!form.Timer1.enabled()) return;
    form.Timer1.setEnabled(false);
    form.window.setEnabled(false);
    ctx.loop.guard([&ctx] { picturePreload(ctx); }, "the picture preload");
}

}  // namespace

// The selection is put in its place before the window shows: the title sound
// holds the thread in between, so nothing can tell the order, and the child
// never sees (or clicks) the figures where they will not stay.
void introEnd(app::Context& ctx) {
    preloadInsteadOfFirstTick(ctx);
    ctx.form1.panel("Panel4").setBounds(selectionPlace);
    ctx.form1.Show(ctx.loop);
    ctx.sounds.playSync(assets::sounds::daspummelnest);
    ctx.sounds.playAsync(assets::sounds::mann);
    ctx.form2.Timer4.setEnabled(false);
}

void FormKeyUp(app::Context& ctx, const ui::KeyEvent& key) {
    if (key.key != escKey) return;
    introEnd(ctx);
    ctx.form2.Timer3.setEnabled(false);
}

}  // namespace shell::intro
