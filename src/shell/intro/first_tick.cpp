#include <string>

#include "app/unit1.h"
#include "app/unit2.h"
#include "assets/catalogue.h"
#include "assets/file_names.h"
#include "games/module.h"
#include "shell/intro/handlers.h"
#include "ui/picture.h"

namespace shell::intro {

namespace {

constexpr int starCount = 10000;

struct PreloadedPicture {
    std::string_view file;
    const char* element;
};

// The shell's own pictures loaded from files while the splash shows; the
// games' follow from their room entries, then the figures.
constexpr PreloadedPicture preloadedPictures[] = {
    {assets::pictures::wiese, "Image19"}, {assets::pictures::ja, "Image9"},     {assets::pictures::nein, "Image10"},
    {assets::pictures::tur, "Image3"},
};

constexpr int figureCount = 7;

void loadInto(app::Context& ctx, const std::string& element, std::string_view file) {
    ctx.loadPicture(ctx.form1.get<ui::Picture>(element), file);
}

// White and yellow pixels all over the window. The generator has not been
// seeded yet, so every start on a screen of the same size gets the same stars.
void drawStarfield(app::Context& ctx) {
    ui::Window& window = ctx.form2.window;
    paintPending(window);
    ui::Bitmap& surface = window.surface();
    runtime::Random& random = ctx.random();
    for (int i = 0; i < starCount; ++i) {
        const ui::Color color = random.draw(2) == 1 ? ui::colors::white : ui::colors::yellow;
        const int row = random.draw(window.height());
        const int column = random.draw(window.width());
        surface.setClipped(column, row, ui::toPixel(color));
    }
    window.touch({0, 0, window.width(), window.height()});
}

void showFrame(ui::Window& window) {
    window.require("Shape1").show();
    window.require("Shape2").show();
    window.require("Shape3").show();
    window.require("Shape4").show();
}

}  // namespace

void picturePreload(app::Context& ctx) {
    for (const PreloadedPicture& p : preloadedPictures) loadInto(ctx, p.element, p.file);
    for (const games::Module* game : games::all())
        for (const games::RoomEntry& entry : game->roomEntries)
            if (!entry.loadedByIntro.empty()) loadInto(ctx, std::string(entry.picture.name), entry.loadedByIntro);
    for (int n = 1; n <= figureCount; ++n) loadInto(ctx, assets::figureElementName(n), assets::figurePictureName(n));
}

void Timer1Timer(app::Context& ctx) {
    app::TForm2& form = ctx.form2;
    form.Timer1.setEnabled(false);
    drawStarfield(ctx);
    showFrame(form.window);
    form.Timer3.setEnabled(true);
    form.window.setEnabled(false);
    ctx.sounds.playLooped(assets::sounds::marnolux);
    picturePreload(ctx);
}

}  // namespace shell::intro
