#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness.h"
#include "plain_painter.h"
#include "player_fixture.h"

using namespace testing_support;

namespace PN_TEST_FILE {

struct Screen {
    const char* progress;
    const char* entry;  // clicked in the room, or nothing
};

class Painting : public testing::TestWithParam<Screen> {};

// The elements alone, without what was drawn straight onto the surface.
ui::Bitmap painted(const ui::Window& w) {
    ui::Bitmap out(w.width(), w.height());
    w.paintAll(out);
    return out;
}

// The painter leaves out what opaque elements cover: each screen of the game
// must look exactly as if every element had been painted whole.
TEST_P(Painting, EveryScreenLooksAsIfEveryElementWerePaintedWhole) {
    TempDir dir;
    linkShippedFiles(dir);
    dir.write("m1.dat", savedProgress(GetParam().progress));
    Harness h(dir.path());
    h.advance(5000);
    EXPECT_EQ(painted(h.form2().window), paintedPlainly(h.form2().window)) << "intro";
    skipIntro(h);
    h.click("Image17");
    if (*GetParam().entry) h.click(GetParam().entry);
    ui::Window& w = h.form1().window;
    EXPECT_EQ(painted(w), paintedPlainly(w));
    h.element("Panel3").show();  // the dialog an exit brings up
    EXPECT_EQ(painted(w), paintedPlainly(w)) << "with the dialog";
}

INSTANTIATE_TEST_SUITE_P(Screens, Painting,
                         testing::Values(Screen{"11111", ""}, Screen{"00000", "Image4"}, Screen{"00000", "Image20"},
                                         Screen{"00000", "Image23"}, Screen{"00000", "Image25"}, Screen{"00000", "Image26"}));

}  // namespace PN_TEST_FILE
