#include <string>

#include "app/unit1.h"
#include "app/unit2.h"
#include "assets/catalogue.h"
#include "shell/intro/handlers.h"
#include "ui/picture.h"

namespace shell::intro {

namespace {

constexpr int starCount = 10000;

struct PreloadedPicture {
    const char* file;
    const char* element;
};

constexpr PreloadedPicture preloadedPictures[] = {
    {"wiese.bmp", "Image19"}, {"ja.bmp", "Image9"}, {"nein.bmp", "Image10"}, {"tur.bmp", "Image3"}, {"muster.bmp", "Image8"},
};

constexpr int figureCount = 7;

void loadInto(app::Context& ctx, const std::string& element, const std::string& file) {
    if (auto* picture = dynamic_cast<ui::Picture*>(ctx.form1.window.find(element))) ctx.loadPicture(*picture, file);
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
    for (int n = 1; n <= figureCount; ++n) loadInto(ctx, assets::figureElementName(n), assets::figurePictureName(n));
}

void Timer1Timer(app::Context& ctx) {
    app::TForm2& form = ctx.form2;
    form.Timer1.setEnabled(false);
    drawStarfield(ctx);
    showFrame(form.window);
    form.Timer3.setEnabled(true);
    form.window.setEnabled(false);
    ctx.sounds.playLooped("marnolux.wav");
    picturePreload(ctx);
}

}  // namespace shell::intro
