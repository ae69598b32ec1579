#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "games/module.h"
#include "harness.h"
#include "layout_dump.h"
#include "line_diff.h"
#include "player_fixture.h"
#include "ui/panel.h"
#include "ui/picture.h"

using namespace testing_support;

namespace PN_TEST_FILE {

// Each screen's elements as built, stored as text under tests/scenario/layouts/.
// A screen is a panel of the game window; "window" is the game window with
// its top-level elements, timers and on-screen keys, "intro" the splash window.
struct LayoutScreen {
    std::string file;
    std::string panel;  // empty for the two windows
};

// The shell's screens, then each game's, as the table of games names them.
std::vector<LayoutScreen> layoutScreens() {
    std::vector<LayoutScreen> screens = {{"window", ""},         {"intro", ""},      {"room", "Panel1"},
                                         {"selection", "Panel4"}, {"dialog", "Panel3"}, {"end_scene", "Panel10"}};
    for (const games::Module* game : games::all()) screens.push_back({std::string(game->name), std::string(game->screen.row.name)});
    return screens;
}

void PrintTo(const LayoutScreen& s, std::ostream* os) { *os << s.file; }

const char* const rewriteCommand = "PN_WRITE_LAYOUTS=1 build/tests/pn_tests --gtest_filter='*Layouts*'";

std::string gameWindowDump(Harness& h) {
    app::TForm1& form = h.form1();
    std::string out = dumpWindow(form.window, false) + dumpTimer(form.Timer1);
    for (const app::TimerRow& row : games::timers()) out += dumpTimer(form.timer(row.name));
    out += dumpTimer(form.Timer6);
    for (const app::OnScreenKeys& pad : form.onScreenKeys) {
        out += "keys of " + pad.screen->name();
        for (const app::OnScreenKey& k : pad.keys)
            out += " " + std::to_string(k.key) + "=\"" + std::string(k.label) + "\"@" + std::to_string(k.cell.x) + "," + std::to_string(k.cell.y);
        out += "\n";
    }
    return out;
}

std::string splashWindowDump(Harness& h) {
    app::TForm2& form = h.form2();
    return dumpWindow(form.window, true) + dumpTimer(form.Timer1) + dumpTimer(form.Timer3) + dumpTimer(form.Timer4) +
           dumpTimer(form.Timer2);
}

std::string screenDump(Harness& h, const LayoutScreen& s) {
    if (!s.panel.empty()) return dumpElement(h.element(s.panel));
    return s.file == "intro" ? splashWindowDump(h) : gameWindowDump(h);
}

// The screen right after the game is built, and again once a player whose
// file records nothing won has come into the room: the second shows the
// pictures loaded by then and the sizes they gave their elements.
std::string builtLayout(const LayoutScreen& s) {
    std::string out = "# built, before the intro\n";
    {
        TempDir dir;
        linkShippedFiles(dir);
        Harness h(dir.path());
        out += screenDump(h, s);
    }
    PlayerInTheRoom player(noneWon());
    return out + "# in the room: m1.dat with nothing won chosen, the welcome heard\n" + screenDump(player.h, s);
}

std::filesystem::path storedLayoutPath(const LayoutScreen& s) { return std::filesystem::path(PN_LAYOUTS_DIR) / (s.file + ".txt"); }

std::optional<std::string> readStoredLayout(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writingLayouts() {
    const char* v = std::getenv("PN_WRITE_LAYOUTS");
    return v && std::string(v) == "1";
}

class Layouts : public testing::TestWithParam<LayoutScreen> {};

TEST_P(Layouts, ScreenIsBuiltAsItsStoredDump) {
    const std::string built = builtLayout(GetParam());
    const std::filesystem::path stored = storedLayoutPath(GetParam());
    if (writingLayouts()) {
        std::ofstream(stored, std::ios::binary | std::ios::trunc) << built;
        ASSERT_EQ(readStoredLayout(stored), built) << "could not write " << stored;
        return;
    }
    const std::optional<std::string> expected = readStoredLayout(stored);
    ASSERT_TRUE(expected) << "no stored layout " << stored << "; write it with\n  " << rewriteCommand;
    EXPECT_TRUE(*expected == built) << "the screen differs from " << stored << " (- stored, + built):\n"
                                    << lineDiff(*expected, built) << "after an intended change, write the dumps anew with\n  "
                                    << rewriteCommand;
}

INSTANTIATE_TEST_SUITE_P(Screens, Layouts, testing::ValuesIn(layoutScreens()),
                         [](const testing::TestParamInfo<LayoutScreen>& info) { return info.param.file; });

// What a failing comparison prints: the changed lines with their numbers
// and the unchanged ones around them.
TEST(LayoutDiff, ShowsEachChangeWithItsLineNumbersAndTwoLinesAround) {
    struct Case {
        const char* name;
        std::string before, after, diff;
    };
    const Case cases[] = {
        {"equal", "a\nb\n", "a\nb\n", ""},
        {"one line changed", "a\nb\nc\nd\ne\nf\n", "a\nb\nc\nD\ne\nf\n", "@@ -2,5 +2,5 @@\n b\n c\n-d\n+D\n e\n f\n"},
        {"added at the end", "a\nb\n", "a\nb\nc\n", "@@ -1,2 +1,3 @@\n a\n b\n+c\n"},
        {"removed at the start", "a\nb\nc\n", "b\nc\n", "@@ -1,3 +1,2 @@\n-a\n b\n c\n"},
        {"two hunks far apart", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", "x\n2\n3\n4\n5\n6\n7\n8\ny\n",
         "@@ -1,3 +1,3 @@\n-1\n+x\n 2\n 3\n@@ -7,3 +7,3 @@\n 7\n 8\n-9\n+y\n"},
        {"near changes in one hunk", "1\n2\n3\n4\n5\n", "x\n2\n3\n4\ny\n", "@@ -1,5 +1,5 @@\n-1\n+x\n 2\n 3\n 4\n-5\n+y\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(lineDiff(c.before, c.after), c.diff) << c.name;
}

// The dump tells apart what a screen's declaration can change.
TEST(LayoutDump, ShowsEveryAttributeOfAnElement) {
    ui::Window w("W", 100, 100, ui::colors::white);
    auto& panel = w.add<ui::Panel>(nullptr, "P", ui::Rect{1, 2, 30, 40}, ui::colors::green);
    panel.raisedEdge = true;
    auto& pic = w.add<ui::Picture>(&panel, "Pic", ui::Rect{-3, 4, 5, 6}, ui::PictureFlags{.transparent = true, .center = true});
    pic.cursor = ui::cursors::hand2;
    pic.hint = "m1.dat";
    pic.tag = 7;
    pic.hide();
    pic.onMouseUp = [](ui::Element&, const ui::MouseEvent&) {};
    EXPECT_EQ(dumpElement(panel),
              "P panel bounds=(1,2,30,40) shown cursor=arrow color=rgb(0,128,0) raisedEdge\n"
              "  Pic picture bounds=(-3,4,5,6) hidden cursor=hand2 tag=7 hint=\"m1.dat\" flags=transparent+center picture=none events=up\n");

    ui::Bitmap one(2, 1, 0x00000000), other(2, 1, 0x00000000);
    other.set(1, 0, 0x00000001);
    EXPECT_NE(pixelHash(one), pixelHash(other));
    pic.setPicture(one);
    const std::string withOne = dumpElement(pic);
    pic.setPicture(other);
    EXPECT_NE(dumpElement(pic), withOne);
}

}  // namespace PN_TEST_FILE
