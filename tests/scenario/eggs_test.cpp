#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/file_names.h"
#include "games/eggs/state.h"
#include "harness.h"
#include "player_fixture.h"
#include "runtime/random.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/shape.h"

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace PN_TEST_FILE {

constexpr const char* markerNames[] = {"Shape12", "Shape20", "Shape21", "Shape26", "Shape27", "Shape28", "Shape29"};
constexpr ui::Point huntPlace{45, -38};
const ui::Pixel red = ui::pixelRgb(255, 0, 0);

// A player whose file records `progress` stands in the room after the
// welcome; the egg hunt is entered and played by mouse releases.
class EggHunt : public testing::Test {
protected:
    void start(const std::string& progress = "00000", std::initializer_list<std::string_view> missing = {},
               PlayerInTheRoom::Until until = PlayerInTheRoom::Until::Welcome) {
        player = std::make_unique<PlayerInTheRoom>(progress, missing, until);
        h = &player->h;
    }

    ui::Element& room() { return h->element("Panel1"); }
    ui::Element& hunt() { return h->element("Panel7"); }
    ui::Shape& marker(std::string_view name) { return h->get<ui::Shape>(name); }
    bool frameShown(std::string_view name) { return games::eggs::frameShown(marker(name)); }
    std::vector<std::string> shownFrames() {
        std::vector<std::string> shown;
        for (const char* m : markerNames)
            if (frameShown(m)) shown.push_back(m);
        return shown;
    }
    int counter() { return games::eggs::eggCounter(h->game().context()); }
    runtime::Random& random() { return h->game().loop().random(); }

    // A press and release of `button` in the middle of the element.
    void release(std::string_view name, ui::MouseButton button = ui::MouseButton::Left) { releaseAt(h->centre(name), button); }
    void releaseAt(ui::Point p, ui::MouseButton button = ui::MouseButton::Left) {
        h->mouseDown(p, button);
        h->mouseUp(p, button);
    }

    // What the generator's next draw plays from `set` by the silence rule.
    std::vector<Heard> nextSilenceDraw(std::span<const std::string_view> set, sound::Mode mode) {
        runtime::Random copy = random();
        const int r = copy.draw(int(set.size()) + 1);
        if (r == 0) return {};
        return {Heard{std::string(set[std::size_t(r - 1)]), mode}};
    }
    std::vector<Heard> nextPraise() { return nextSilenceDraw(assets::sounds::praise, sound::Mode::Sync); }
    std::vector<Heard> nextOops() { return nextSilenceDraw(assets::sounds::oops, sound::Mode::Async); }
    // A state whose next draw of six is not 0: the next praise sounds.
    void seedForASoundingPraise() {
        for (std::uint32_t s = 1;; ++s) {
            runtime::Random probe;
            probe.seed(s);
            if (probe.draw(6) != 0) return random().seed(s);
        }
    }

    void enter() {
        release(h->element("Image23").visible() ? "Image23" : "Image24");
        h->clearSounds();
    }
    void find(std::initializer_list<const char*> names) {
        for (const char* m : names) release(m);
    }
    void leaveByYes() {
        release("Shape30");
        h->click("Image9");
        h->clearSounds();
    }

    std::unique_ptr<PlayerInTheRoom> player;
    Harness* h = nullptr;
};

// The release of any button over the eggs opens the hunt in its place, as it was left.
TEST_F(EggHunt, EntryOnAnyButtonPlacesTheHuntOverTheRoom) {
    start();
    for (ui::MouseButton button : {ui::MouseButton::Left, ui::MouseButton::Right, ui::MouseButton::Middle}) {
        release("Image23", button);
        EXPECT_THAT(h->sounds(), ElementsAre(Async("eier.wav")));
        EXPECT_EQ(hunt().bounds(), (ui::Rect{45, -38, 525, 464}));
        EXPECT_TRUE(hunt().showing());
        EXPECT_FALSE(room().visible());
        leaveByYes();
        hunt().moveTo(-168, 210);
    }
}

// The frame is painted 3 px wide inside the marker and nothing of a hidden
// one is seen: the picture, or the bare panel, shows through.
TEST_F(EggHunt, FramesArePaintedOnlyOnceFound) {
    start();
    enter();
    const ui::Bitmap& picture = *h->get<ui::Picture>("Image22").picture();
    const ui::Pixel panel = ui::toPixel(ui::colors::buttonFace);
    struct Probe {
        const char* marker;
        bool overPicture;
    };
    for (Probe p : {Probe{"Shape12", true}, Probe{"Shape26", true}, Probe{"Shape29", false}}) {
        SCOPED_TRACE(p.marker);
        const ui::Rect m = marker(p.marker).bounds();
        // in the panel: the frame's left column, its innermost column, and the first column inside it
        const int y = m.top + m.height / 2;
        auto beneath = [&](int x) { return p.overPicture ? picture.at(x + 15, y - 304) : panel; };
        auto onScreen = [&](int x) { return h->frame(h->form1().window).at(huntPlace.x + x, huntPlace.y + y); };
        for (int x : {m.left, m.left + 2, m.left + 3}) EXPECT_EQ(onScreen(x), beneath(x)) << "x " << x;
        release(p.marker);
        EXPECT_EQ(onScreen(m.left), red);
        EXPECT_EQ(onScreen(m.left + 2), red);
        EXPECT_EQ(onScreen(m.left + 3), beneath(m.left + 3));
        EXPECT_EQ(onScreen(m.left + m.width - 1), red);
    }
    const ui::Point exit = h->centre("Shape30");
    EXPECT_EQ(h->frame(h->form1().window).at(exit.x, exit.y), red);
}

// A marker over the picture takes the click; the praise is waited for; a
// marker counts once per visit, and a second click neither sounds nor draws.
TEST_F(EggHunt, EachMarkerIsAFindOnceAndAgainIsNothing) {
    start();
    enter();
    int sounded = 0;
    for (const char* m : markerNames) {
        SCOPED_TRACE(m);
        const int before = counter();
        const std::vector<Heard> praise = nextPraise();
        const std::int64_t t = h->now();
        release(m, m == std::string_view("Shape26") ? ui::MouseButton::Right : ui::MouseButton::Left);
        EXPECT_EQ(h->sounds(), praise);
        if (!praise.empty()) {
            ++sounded;
            EXPECT_EQ(h->now(), t + h->soundRecords().back().durationMs);
            EXPECT_GT(h->soundRecords().back().durationMs, 0);
        }
        EXPECT_EQ(counter(), before + 1);
        EXPECT_TRUE(frameShown(m));
        h->clearSounds();

        const std::uint32_t state = random().state();
        release(m);
        EXPECT_THAT(h->sounds(), IsEmpty());
        EXPECT_EQ(random().state(), state) << "a found marker drew a praise";
        EXPECT_EQ(counter(), before + 1);
    }
    EXPECT_GT(sounded, 0);
    EXPECT_EQ(shownFrames().size(), 7u);
    EXPECT_TRUE(hunt().showing());
}

// A miss says oops by the silence rule and changes nothing; the right and
// bottom edge lines of a marker lie outside it, its last row and column inside.
TEST_F(EggHunt, MissesAndMarkerEdges) {
    start();
    enter();
    struct Case {
        const char* what;
        const char* marker;
        ui::Point at;  // in the marker
        enum { Find, Miss, Nothing } expect;
    };
    const Case cases[] = {
        {"on the picture away from every marker", "Shape12", {100, 60}, Case::Miss},
        {"right edge line, picture beneath", "Shape12", {21, 10}, Case::Miss},
        {"bottom edge line, picture beneath", "Shape26", {10, 25}, Case::Miss},
        {"right and bottom corner", "Shape20", {25, 25}, Case::Miss},
        {"right edge line, bare panel beneath", "Shape29", {25, 10}, Case::Nothing},
        {"bottom edge line, bare panel beneath", "Shape28", {10, 24}, Case::Nothing},
        {"last column and row", "Shape27", {24, 24}, Case::Find},
        {"first column and row", "Shape21", {0, 0}, Case::Find},
    };
    int misses = 0, finds = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ui::Rect m = marker(c.marker).windowRect();
        const std::vector<Heard> oops = nextOops(), praise = nextPraise();
        const std::uint32_t state = random().state();
        h->clearSounds();
        releaseAt({m.left + c.at.x, m.top + c.at.y});
        switch (c.expect) {
            case Case::Miss:
                ++misses;
                EXPECT_EQ(h->sounds(), oops);
                EXPECT_NE(random().state(), state);
                break;
            case Case::Nothing:
                EXPECT_THAT(h->sounds(), IsEmpty());
                EXPECT_EQ(random().state(), state);
                break;
            case Case::Find:
                ++finds;
                EXPECT_EQ(h->sounds(), praise);
                EXPECT_TRUE(frameShown(c.marker));
                break;
        }
        EXPECT_EQ(counter(), finds);
        EXPECT_EQ(shownFrames().size(), std::size_t(finds));
    }
    EXPECT_EQ(misses, 4);
}

// The question stands over the hunt; no goes on with it, yes closes it and
// hides the frames but keeps the count.
TEST_F(EggHunt, LeavingAfterThreeFindsKeepsTheCountAndHidesTheFrames) {
    start();
    enter();
    find({"Shape12", "Shape20", "Shape28"});
    h->clearSounds();

    release("Shape30", ui::MouseButton::Right);
    EXPECT_THAT(h->sounds(), ElementsAre(Async("regal2.wav")));
    EXPECT_TRUE(h->element("Panel3").visible());
    EXPECT_EQ(room().tag, 4);
    EXPECT_TRUE(hunt().showing());

    h->click("Image10");
    EXPECT_TRUE(hunt().showing());
    EXPECT_FALSE(room().visible());
    EXPECT_THAT(shownFrames(), ElementsAre("Shape12", "Shape20", "Shape28"));
    EXPECT_EQ(counter(), 3);

    release("Shape30");
    h->clearSounds();
    h->click("Image9");
    EXPECT_THAT(h->sounds(), IsEmpty());
    EXPECT_FALSE(hunt().visible());
    EXPECT_TRUE(room().visible());
    EXPECT_EQ(room().tag, 0);
    EXPECT_THAT(shownFrames(), IsEmpty());
    EXPECT_EQ(counter(), 3);

    enter();
    EXPECT_TRUE(hunt().showing());
    EXPECT_THAT(shownFrames(), IsEmpty());
    EXPECT_EQ(counter(), 3);
    release("Shape12");
    EXPECT_EQ(counter(), 4);
}

// Seven finds a visit: the twentieth comes on the third visit. Its praise is
// heard to the end, then the hunt closes and the eggs stand on the shelf.
// Later finds are still praised and counted, and the hunt is never won again.
TEST_F(EggHunt, TheTwentiethFindWinsOnTheThirdVisitAndOnlyOnce) {
    start();
    for (int visit = 0; visit < 2; ++visit) {
        enter();
        for (const char* m : markerNames) release(m);
        leaveByYes();
    }
    enter();
    find({"Shape12", "Shape20", "Shape21", "Shape26", "Shape27"});
    ASSERT_EQ(counter(), 19);
    ASSERT_TRUE(hunt().showing());
    EXPECT_FALSE(frameShown("Shape28"));
    h->clearSounds();
    seedForASoundingPraise();
    const std::vector<Heard> praise = nextPraise();

    release("Shape28");
    ASSERT_EQ(h->sounds().size(), 2u);
    EXPECT_EQ(h->sounds()[0], praise[0]);
    EXPECT_EQ(h->sounds()[1], Async("eier2.wav"));
    const auto& r = h->soundRecords();
    EXPECT_EQ(r[1].at, r[0].at + r[0].durationMs);
    EXPECT_EQ(counter(), 20);
    EXPECT_FALSE(hunt().visible());
    EXPECT_TRUE(room().visible());
    EXPECT_FALSE(h->element("Image23").visible());
    EXPECT_TRUE(h->element("Image24").visible());
    EXPECT_EQ(h->element("Image24").bounds(), (ui::Rect{112, 168, 41, 41}));
    EXPECT_TRUE(h->get<ui::Picture>("Image24").hasPicture());
    EXPECT_THAT(shownFrames(), ElementsAre("Shape28"));

    // back in through the reward
    h->clearSounds();
    release("Image24");
    EXPECT_THAT(h->sounds(), ElementsAre(Async("eier.wav")));
    EXPECT_TRUE(hunt().showing());
    EXPECT_THAT(shownFrames(), ElementsAre("Shape28"));
    h->clearSounds();
    find({"Shape12", "Shape20", "Shape21", "Shape26", "Shape27", "Shape29"});
    leaveByYes();
    enter();
    find({"Shape12", "Shape20", "Shape21", "Shape26", "Shape27", "Shape28", "Shape29"});
    EXPECT_EQ(counter(), 33);
    EXPECT_TRUE(hunt().showing());
    for (const Heard& s : h->sounds()) EXPECT_NE(s.name, "eier2.wav");

    leaveByYes();
    h->click("Image3");
    h->click("Image9");
    EXPECT_EQ(player->dir.read("m1.dat"), savedProgress("00100"));
}

// A player whose file records the hunt won starts from no finds; winning
// again only closes the hunt and says so.
TEST_F(EggHunt, WinningAgainForARestoredRewardOnlyClosesTheHunt) {
    start("00100");
    ASSERT_TRUE(h->element("Image24").visible());
    EXPECT_EQ(counter(), 0);
    enter();
    games::eggs::eggCounter(h->game().context()) = 19;
    seedForASoundingPraise();
    const std::vector<Heard> praise = nextPraise();
    release("Shape20");
    EXPECT_THAT(h->sounds(), ElementsAre(praise[0], Async("eier2.wav")));
    EXPECT_FALSE(hunt().visible());
    EXPECT_TRUE(room().visible());
    EXPECT_TRUE(h->element("Image24").visible());
    EXPECT_FALSE(h->element("Image23").visible());
}

// A missing reward picture stops the win at its load: the hunt is closed and
// the reward shown without a picture; the marker's frame stays hidden.
TEST_F(EggHunt, WinWithoutTheRewardPictureStopsAtTheLoad) {
    start("00000", {"eier.bmp"});
    enter();
    games::eggs::eggCounter(h->game().context()) = 19;
    release("Shape27");
    EXPECT_THAT(h->errorBoxes(), ElementsAre("Datei eier.bmp kann nicht geöffnet werden."));
    EXPECT_FALSE(hunt().visible());
    EXPECT_TRUE(h->element("Image24").visible());
    EXPECT_FALSE(h->get<ui::Picture>("Image24").hasPicture());
    EXPECT_THAT(shownFrames(), IsEmpty());
    EXPECT_EQ(counter(), 20);
}

// Without its picture the hunt is a bare panel whose markers and exit still work.
TEST_F(EggHunt, WithoutTheHuntPictureMarkersAndExitStillWork) {
    start("00000", {"eiersuch.bmp"}, PlayerInTheRoom::Until::Selection);
    EXPECT_THAT(h->errorBoxes(), ElementsAre("Datei eiersuch.bmp kann nicht geöffnet werden."));
    h->closeErrorBox();
    player->choose();
    enter();
    EXPECT_FALSE(h->get<ui::Picture>("Image22").hasPicture());
    release("Shape12");
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(frameShown("Shape12"));
    release("Shape30");
    EXPECT_EQ(room().tag, 4);
    EXPECT_TRUE(h->element("Panel3").visible());
}

}  // namespace PN_TEST_FILE
