/*
 * Drives the splash intro on a simulated clock and checks its timers, sounds, pixels and hand-over
 * to the game window. The helpers write a folder of generated pictures and silent sounds, and each
 * test starts a Harness on it, advances the time by exact milliseconds and reads the state back.
 * The first tick comes at 1000 ms, 98 logo frames of 100 ms end at 10800, and 185 title frames end
 * at 29300, when the game window shows. Esc released earlier takes the same ending at once. The
 * expected moments, frame counts and positions all follow from these figures, so a change of pace
 * in the intro touches several tests together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fixture_files.h"
#include "games/module.h"
#include "harness.h"
#include "runtime/error.h"
#include "runtime/random.h"
#include "shell/intro/counters.h"
#include "sound/wav.h"
#include "ui/label.h"
#include "ui/picture.h"

using namespace testing_support;

namespace PN_TEST_FILE {

constexpr int esc = 27;
// In the splash window's coordinates, and wholly inside frameBox: it spans x 279 to 527 and y 255
// to 335.
constexpr ui::Rect paintBox{279, 255, 249, 81};
constexpr ui::Rect frameBox{232, 240, 337, 113};  // Shape1: the frame's outer edge
constexpr ui::Rect selectionPlace{56, 48, 497, 329};
// The length given to "daspummelnest.wav". That sound is waited for, so "mann.wav" is expected
// exactly this much after the intro's end.
constexpr std::int64_t titleSoundMs = 2500;

struct Preloaded {
    std::string file;
    std::string element;
};

// The pictures the first tick loads, in the order it loads them: the
// shell's own, those the games' room entries ask for, the seven figures.
std::vector<Preloaded> preloadedPictures() {
    std::vector<Preloaded> list = {{"wiese.bmp", "Image19"}, {"ja.bmp", "Image9"}, {"nein.bmp", "Image10"}, {"tur.bmp", "Image3"}};
    // Entries with an empty loadedByIntro are left out, so the length of the list depends on the
    // games.
    for (const games::Module* game : games::all())
        for (const games::RoomEntry& entry : game->roomEntries)
            if (!entry.loadedByIntro.empty()) list.push_back({std::string(entry.loadedByIntro), std::string(entry.picture.name)});
    // Figure n belongs to Image(11 + n): "König1.bmp" goes to Image12 and "König7.bmp" to Image18.
    for (int n = 1; n <= 7; ++n) list.push_back({"König" + std::to_string(n) + ".bmp", "Image" + std::to_string(11 + n)});
    return list;
}
// The position in this list serves as a picture's identity: IntroFiles leaves one out by index,
// and widthOf turns the index into a width. The order must therefore match the order of loading.
const std::vector<Preloaded> preload = preloadedPictures();

// Each preloaded file gets its own width, so an element's picture tells
// which file it came from.
int widthOf(std::size_t preloadIndex) { return 3 + int(preloadIndex); }

// A working folder with the intro's pictures and sounds; `missing` leaves one
// preloaded picture out.
struct IntroFiles {
    // With no argument `missing` is nullopt, which equals no index, so every preloaded picture is
    // written.
    explicit IntroFiles(std::optional<std::size_t> missing = std::nullopt) {
        for (std::size_t i = 0; i < preload.size(); ++i)
            if (i != missing) dir.write(preload[i].file, bmp24(widthOf(i), 2, 0x00A0C0E0));
        dir.write("marnolux.wav", silentWav(4000));
        dir.write("daspummelnest.wav", silentWav(titleSoundMs));
        dir.write("mann.wav", silentWav(1500));
        // the game window's first show loads the egg-hunt picture
        const auto eggs = shippedFiles() / "eiersuch.bmp";
        // The shipped picture is used where it exists; otherwise a small generated bitmap lets the
        // window's first show find a file of that name.
        if (std::filesystem::exists(eggs))
            std::filesystem::copy_file(eggs, dir.path() / "eiersuch.bmp");
        else
            dir.write("eiersuch.bmp", bmp24(8, 2, 0x00FFFFFF));
    }
    TempDir dir;
};

bool isBlack(ui::Pixel p) { return p == 0; }
// Text pixels blended onto black: fuchsia keeps green at 0, yellow keeps blue at 0.
bool isLogoInk(ui::Pixel p) { return p != 0 && (p >> 8 & 255) == 0 && (p >> 16 & 255) == (p & 255); }
// The window has yellow stars too, and they would pass this test just as the title does, so it is
// only applied inside the paint box.
bool isTitleInk(ui::Pixel p) { return p != 0 && (p & 255) == 0 && (p >> 16 & 255) == (p >> 8 & 255); }

// Returns a copy, row by row, so that a later frame can be compared with an earlier one.
std::vector<ui::Pixel> pixelsOf(const ui::Bitmap& frame, const ui::Rect& r) {
    std::vector<ui::Pixel> out;
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x) out.push_back(frame.at(x, y));
    return out;
}

// During the title scroll this label's text is the title offset; before that it still reads
// "Label1".
ui::Label& label1(Harness& h) { return h.form2().window.get<ui::Label>("Label1"); }

bool hasPicture(Harness& h, const std::string& element) { return h.get<ui::Picture>(element).picture() != nullptr; }

TEST(Intro, RunsItsFramesAndShowsTheGameWindowAfter29Point3Seconds) {
    IntroFiles files;
    Harness h(files.dir.path());
    auto& splash = h.form2();
    const ui::Point inFrame{240, 300};  // on Shape1's blue, left of the left bar

    // One millisecond before the first tick: the frame isn't painted yet and the window still
    // takes input.
    h.advance(999);
    EXPECT_TRUE(splash.Timer1.enabled());
    EXPECT_TRUE(splash.window.enabled());
    EXPECT_EQ(h.frame(splash.window).at(inFrame.x, inFrame.y), ui::toPixel(ui::colors::black));
    EXPECT_TRUE(h.sounds().empty());

    h.advance(1);
    EXPECT_FALSE(splash.Timer1.enabled());
    EXPECT_TRUE(splash.Timer3.enabled());
    EXPECT_FALSE(splash.window.enabled());
    EXPECT_EQ(h.frame(splash.window).at(inFrame.x, inFrame.y), ui::toPixel(ui::colors::blue));
    EXPECT_EQ(h.sounds(), (std::vector<Heard>{Looped("marnolux.wav")}));

    // Time is now 10799, one millisecond short of the 98th logo tick, so 97 frames are counted.
    // The next millisecond brings the last one, which also swaps Timer3 for Timer4.
    h.advance(9799);
    EXPECT_EQ(shell::intro::counters(h.game().context()).logoFrames, 97);
    EXPECT_FALSE(splash.Timer4.enabled());
    h.advance(1);
    EXPECT_EQ(shell::intro::counters(h.game().context()).logoFrames, 98);
    EXPECT_FALSE(splash.Timer3.enabled());
    EXPECT_TRUE(splash.Timer4.enabled());
    EXPECT_EQ(shell::intro::counters(h.game().context()).titleOffset, 0);

    // The offset grows by 2 per tick: 184 ticks give 368, and the 185th, at 29300, gives 370 and
    // ends the intro.
    h.advance(18499);
    EXPECT_FALSE(h.form1().window.visible());
    EXPECT_EQ(label1(h).text(), "368");
    h.advance(1);
    EXPECT_TRUE(h.form1().window.visible());
    EXPECT_EQ(label1(h).text(), "370");
    EXPECT_FALSE(label1(h).visible());
    EXPECT_EQ(shell::intro::counters(h.game().context()).titleOffset, 370);
    EXPECT_FALSE(splash.Timer4.enabled());
    EXPECT_EQ(h.element("Panel4").bounds(), selectionPlace);

    // The looped sound starts with the first tick, the title sound at the end of the scroll, and
    // "mann.wav" once the title sound is over, at 31800.
    const auto& played = h.soundRecords();
    ASSERT_EQ(h.sounds(), (std::vector<Heard>{Looped("marnolux.wav"), Sync("daspummelnest.wav"), Async("mann.wav")}));
    EXPECT_EQ(played[0].at, 1000);
    EXPECT_EQ(played[1].at, 29300);
    EXPECT_EQ(played[2].at, 29300 + titleSoundMs);

    // nothing of the intro runs again
    h.advance(60000);
    EXPECT_EQ(h.sounds().size(), 3u);
    EXPECT_EQ(label1(h).text(), "370");
    EXPECT_FALSE(splash.Timer1.enabled() || splash.Timer3.enabled() || splash.Timer4.enabled());
    EXPECT_TRUE(h.errorBoxes().empty());
}

TEST(Intro, EscEndsTheIntroAtOnceAndOnlyOnceInEveryPhase) {
    struct Case {
        const char* phase;
        std::int64_t releasedAt;
        int logoFrames;
        int titleOffset;
        const char* label;
        std::vector<Heard> sounds;
    };
    // The counts follow from the moment of release. At 5000 there have been (5000 - 1000) / 100 =
    // 40 logo frames; at 20000 all 98, and (20000 - 10800) / 100 = 92 title ticks, so offset 184.
    // Before the first tick no logo sound has started, so "marnolux.wav" is absent there.
    const Case cases[] = {
        {"before the first tick", 500, 0, 0, "Label1", {Sync("daspummelnest.wav"), Async("mann.wav")}},
        {"logo scroll", 5000, 40, 0, "Label1", {Looped("marnolux.wav"), Sync("daspummelnest.wav"), Async("mann.wav")}},
        {"title scroll", 20000, 98, 184, "184", {Looped("marnolux.wav"), Sync("daspummelnest.wav"), Async("mann.wav")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        IntroFiles files;
        Harness h(files.dir.path());
        auto& splash = h.form2();
        h.advance(c.releasedAt);
        EXPECT_FALSE(h.form1().window.visible());
        h.keyUp(esc);

        EXPECT_TRUE(h.form1().window.visible());
        EXPECT_EQ(h.element("Panel4").bounds(), selectionPlace);
        // The last sound begins after the title sound has been waited for: released at 500, it
        // comes at 3000.
        EXPECT_EQ(h.soundRecords().back().at, c.releasedAt + titleSoundMs);
        // Also holds for the release at 500, where no tick has loaded anything: the ending itself
        // must then load the pictures.
        for (const Preloaded& p : preload) EXPECT_TRUE(hasPicture(h, p.element)) << p.element;
        EXPECT_FALSE(splash.window.enabled());
        const std::vector<ui::Pixel> boxWhenEnded = pixelsOf(h.frame(splash.window), paintBox);

        // long after, with Esc again: the intro stays where it stopped
        h.advance(40000);
        h.keyUp(esc);
        h.advance(1000);
        EXPECT_EQ(h.sounds(), c.sounds);
        EXPECT_EQ(shell::intro::counters(h.game().context()).logoFrames, c.logoFrames);
        EXPECT_EQ(shell::intro::counters(h.game().context()).titleOffset, c.titleOffset);
        EXPECT_EQ(label1(h).text(), c.label);
        EXPECT_FALSE(splash.Timer1.enabled() || splash.Timer3.enabled() || splash.Timer4.enabled());
        const std::vector<ui::Pixel> box = pixelsOf(h.frame(splash.window), paintBox);
        EXPECT_EQ(box, boxWhenEnded);
        // At offset 0 the title scroll never began, so ending early must not leave a title frame
        // in the box. In the third case title ink may rightly remain.
        if (c.titleOffset == 0) {
            EXPECT_EQ(std::count_if(box.begin(), box.end(), isTitleInk), 0) << "a title frame was drawn";
        }
        EXPECT_TRUE(h.errorBoxes().empty());
    }
}

TEST(Intro, OtherKeysAndClicksOnTheSplashWindowDoNothing) {
    IntroFiles files;
    Harness h(files.dir.path());
    auto& splash = h.form2();
    h.advance(500);
    h.keyUp('A');
    // Only the release of Esc ends the intro; pressing it changes nothing.
    h.keyDown(esc);
    EXPECT_TRUE(splash.Timer1.enabled());

    h.advance(1500);
    for (int key : {13, 32, 65, 37}) h.keyUp(key);
    h.keyDown(esc);
    // One point inside the paint box, one in the window's corner, one below the frame.
    for (ui::Point p : {ui::Point{paintBox.left + 100, paintBox.top + 40}, ui::Point{10, 10}, ui::Point{400, 600}})
        h.clickAt(splash.window, p);
    EXPECT_FALSE(h.form1().window.visible());
    EXPECT_TRUE(splash.Timer3.enabled());
    EXPECT_EQ(h.sounds(), (std::vector<Heard>{Looped("marnolux.wav")}));

    // the intro keeps its time
    h.advance(29299 - h.now());
    EXPECT_FALSE(h.form1().window.visible());
    h.advance(1);
    EXPECT_TRUE(h.form1().window.visible());
}

TEST(Intro, AnErrorInTheGameWindowsShowHandlerDoesNotStopTheIntroEnd) {
    IntroFiles files;
    Harness h(files.dir.path());
    // The step runs when the game window is shown. The error text has no full stop; the box is
    // expected to add one.
    h.form1().showSteps.push_back([] { throw runtime::Error("Datei kaputt.bmp kann nicht geöffnet werden"); });
    h.advance(3000);
    h.keyUp(esc);
    EXPECT_EQ(h.errorBoxes(), (std::vector<std::string>{"Datei kaputt.bmp kann nicht geöffnet werden."}));
    EXPECT_EQ(h.sounds(), (std::vector<Heard>{Looped("marnolux.wav"), Sync("daspummelnest.wav"), Async("mann.wav")}));
    EXPECT_EQ(h.element("Panel4").bounds(), selectionPlace);
    // At 3000 the logo scroll was running, so this is the timer that would keep going if the error
    // cut the ending short.
    EXPECT_FALSE(h.form2().Timer3.enabled());
}

TEST(Intro, PreloadFillsEachElementInOrderAndStopsAtTheFirstMissingFile) {
    // The four shell pictures and seven figures alone fill indexes 0 to 10, so index 11 exists
    // only while the games add at least one picture. Index 4 is the first place after the shell's
    // own pictures.
    for (std::size_t missing : {std::size_t(0), std::size_t(2), std::size_t(4), std::size_t(5), std::size_t(11)}) {
        const Preloaded& gone = preload[missing];
        SCOPED_TRACE(gone.file);
        IntroFiles files(missing);
        Harness h(files.dir.path());
        h.advance(1000);

        ASSERT_EQ(h.errorBoxes(), (std::vector<std::string>{"Datei " + gone.file + " kann nicht geöffnet werden."}));
        for (std::size_t i = 0; i < preload.size(); ++i) {
            const ui::Bitmap* picture = h.get<ui::Picture>(preload[i].element).picture();
            if (i < missing) {
                ASSERT_NE(picture, nullptr) << preload[i].element;
                // The width shows that the element got its own file and not a neighbour's: index
                // 2, "nein.bmp", is 5 pixels wide.
                EXPECT_EQ(picture->width(), widthOf(i)) << preload[i].element;
            } else {
                EXPECT_EQ(picture, nullptr) << preload[i].element;
            }
        }

        // the box stays open: the scrolls and the logo sound go on, and the intro ends in time
        h.advance(28300);
        EXPECT_TRUE(h.game().loop().errorBoxes().open());
        EXPECT_EQ(shell::intro::counters(h.game().context()).logoFrames, 98);
        EXPECT_TRUE(h.form1().window.visible());
        EXPECT_EQ(h.sounds(), (std::vector<Heard>{Looped("marnolux.wav"), Sync("daspummelnest.wav"), Async("mann.wav")}));
        EXPECT_FALSE(hasPicture(h, gone.element));
    }
}

TEST(Intro, EscBeforeTheFirstTickStillLoadsThePicturesUpToAMissingOne) {
    // Index 3 is "tur.bmp" for Image3: Image10 comes just before it and is filled, while Image12,
    // the first figure, comes later and stays empty.
    IntroFiles files(3);
    Harness h(files.dir.path());
    h.advance(200);
    h.keyUp(esc);
    EXPECT_EQ(h.errorBoxes(), (std::vector<std::string>{"Datei tur.bmp kann nicht geöffnet werden."}));
    EXPECT_TRUE(hasPicture(h, "Image10"));
    EXPECT_FALSE(hasPicture(h, "Image3"));
    EXPECT_FALSE(hasPicture(h, "Image12"));
    EXPECT_TRUE(h.form1().window.visible());
    EXPECT_EQ(h.element("Panel4").bounds(), selectionPlace);
    h.closeErrorBox();
    h.advance(40000);
    // Neither closing the box nor the time that follows loads the pictures again, which would
    // bring a second error.
    EXPECT_EQ(h.errorBoxes().size(), 1u);
    EXPECT_EQ(h.sounds(), (std::vector<Heard>{Sync("daspummelnest.wav"), Async("mann.wav")}));
}

TEST(Intro, StarfieldIsTheSameAtEveryStartCoversTheScreenAndStays) {
    const ui::Point screen{1280, 1024};
    // the stars as the unseeded generator places them: colour, row, column
    ui::Bitmap expected(screen.x, screen.y, 0);
    runtime::Random random;
    // Each draw moves the generator on, so the three must stay in this order, and a later star
    // replaces an earlier one on the same pixel. Any other draw before or between them would shift
    // the whole sky.
    for (int i = 0; i < 10000; ++i) {
        const ui::Color c = random.draw(2) == 1 ? ui::colors::white : ui::colors::yellow;
        const int y = random.draw(screen.y);
        const int x = random.draw(screen.x);
        expected.set(x, y, ui::toPixel(c));
    }
    // The frame is painted over the stars, so its area is left out of the comparison.
    auto outsideFrameMatches = [&](const ui::Bitmap& frame) {
        int mismatches = 0;
        for (int y = 0; y < screen.y; ++y)
            for (int x = 0; x < screen.x; ++x)
                if (!frameBox.contains({x, y}) && frame.at(x, y) != expected.at(x, y)) ++mismatches;
        return mismatches;
    };

    IntroFiles files;
    Harness first(files.dir.path(), screen);
    Harness second(files.dir.path(), screen);
    first.advance(1000);
    second.advance(1000);
    const ui::Bitmap& a = first.frame(first.form2().window);
    EXPECT_TRUE(a == second.frame(second.form2().window));
    EXPECT_EQ(outsideFrameMatches(a), 0);

    // Guards against stars bunched in the upper left of a large screen: some must lie in the last
    // 80 columns and some in the last 74 rows.
    int farRight = 0, farDown = 0;
    for (int y = 0; y < screen.y; ++y)
        for (int x = 0; x < screen.x; ++x)
            if (!isBlack(a.at(x, y)) && !frameBox.contains({x, y})) {
                farRight += x >= 1200;
                farDown += y >= 950;
            }
    EXPECT_GT(farRight, 0);
    EXPECT_GT(farDown, 0);

    // the intro itself never paints them away
    first.advance(30000);
    ASSERT_TRUE(first.form1().window.visible());
    EXPECT_EQ(outsideFrameMatches(first.frame(first.form2().window)), 0);
}

TEST(Intro, LogoAndTitleStayInsideThePaintBoxAndLeaveNoTrail) {
    IntroFiles files;
    Harness h(files.dir.path());
    ui::Window& splash = h.form2().window;
    h.advance(1000);
    // Painted after the first tick and before any scroll frame, so it holds the frame's
    // surroundings with no text on them.
    ui::Bitmap reference(splash.width(), splash.height());
    splash.paintAll(reference);
    const ui::FontSpec font{"Lucida Sans Unicode", 50, true};
    const int titleWidth = h.platform().fonts().measure(font, "Das Pummelnest").width;

    // After each frame: the frame around the paint box as painted, the box
    // black except in the frame's destination, and ink there while the text shows.
    auto check = [&](const ui::Rect& destination, bool (*ink)(ui::Pixel), bool expectInk) {
        const ui::Bitmap& frame = h.frame(splash);
        const ui::Rect& box = paintBox;
        // Destinations are given relative to the paint box: the first logo frame, {70, 70, 140,
        // 24}, starts at 349, 325 in the window. Parts beyond the box are judged as outside it, so
        // text that isn't clipped there counts as an error.
        const ui::Rect dest = destination.offset(box.left, box.top);
        int outsideBox = 0, trail = 0, inked = 0;
        for (int y = frameBox.top; y < frameBox.bottom(); ++y)
            for (int x = frameBox.left; x < frameBox.right(); ++x) {
                const ui::Pixel p = frame.at(x, y);
                if (!box.contains({x, y}))
                    outsideBox += p != reference.at(x, y);
                else if (!dest.contains({x, y}))
                    trail += !isBlack(p);
                else
                    inked += ink(p);
            }
        EXPECT_EQ(outsideBox, 0);
        EXPECT_EQ(trail, 0);
        if (expectInk) {
            EXPECT_GT(inked, 0);
        }
    };

    for (int t = 0; t < 98; ++t) {
        SCOPED_TRACE("logo frame " + std::to_string(t));
        h.advance(100);
        ASSERT_EQ(shell::intro::counters(h.game().context()).logoFrames, t + 1);
        // The frame for t is drawn before the counter becomes t + 1. The logo rises one pixel per
        // frame and touches the box's top edge at t = 70; after that it is cut off more and more,
        // and from t = 94 nothing is left in the box, so ink is no longer demanded.
        check({70, 70 - t, 140, 24}, isLogoInk, t <= 70);
    }
    // The title moves 2 pixels left per frame, with u running from 0 to 368. Ink is demanded up to
    // u = 200, where its left edge stands at -130. The last pass reaches 29300, so the frame that
    // ends the intro is checked as well.
    for (int u = 0; u < 370; u += 2) {
        SCOPED_TRACE("title offset " + std::to_string(u));
        h.advance(100);
        ASSERT_EQ(shell::intro::counters(h.game().context()).titleOffset, u + 2);
        check({70 - u, 30, titleWidth - 15, 44}, isTitleInk, u <= 200);
    }
    EXPECT_TRUE(h.form1().window.visible());
}

}  // namespace PN_TEST_FILE
