/*
 * Checks the toolkit by building small windows, painting them and reading single pixels back, so
 * the tests hold for what is seen and not for how it is drawn. Most go through the paint() helper,
 * which repaints the whole window and hands back a copy of its surface. One test instead compares
 * whole images with a plain reference painter over random layouts. Text is drawn from fixed masks,
 * which makes the label tests independent of installed fonts.
 */
#include <gtest/gtest.h>

#include <random>

#include "../support/plain_painter.h"
#include "ui/bevel.h"
#include "ui/gauge.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "ui/window.h"

using ui::Bitmap;
using ui::Pixel;
using ui::pixelRgb;

namespace PN_TEST_FILE {

const Pixel white = pixelRgb(255, 255, 255);
const Pixel red = pixelRgb(255, 0, 0);
const Pixel blue = pixelRgb(0, 0, 255);
// Half-bright, to match ui::colors::green, which the first test pins to the same value.
const Pixel green = pixelRgb(0, 128, 0);

// A picture with a white ground and a red square at (x, y) of side s.
Bitmap squareOnWhite(int w, int h, int x, int y, int s) {
    Bitmap b(w, h, white);
    b.fillRect({x, y, s, s}, red);
    return b;
}

// Renders every text as the one mask it was given.
class FixedMaskFonts : public ui::Fonts {
public:
    // Size and mask are the same for every font and text, so a test knows each inked column
    // beforehand.
    explicit FixedMaskFonts(ui::TextMask m) : mask_(std::move(m)) {}
    ui::TextSize measure(const ui::FontSpec&, std::string_view) override { return {mask_.width, mask_.height}; }
    ui::TextMask render(const ui::FontSpec&, std::string_view) override { return mask_; }

private:
    ui::TextMask mask_;
};

// A mask of `width` × 2 rows; each row names its fully inked columns, '#'.
ui::TextMask maskOf(const std::string& row0, const std::string& row1) {
    // The width comes from row0 alone, so row1 must be just as long; alpha is filled row by row,
    // 255 for ink and 0 for none.
    ui::TextMask m{int(row0.size()), 2, {}};
    for (const std::string* row : {&row0, &row1})
        for (char c : *row) m.alpha.push_back(c == '#' ? 255 : 0);
    return m;
}

// Without invalidateAll() only the areas changed since the last painting would be drawn again. The
// result is a copy, so it keeps its pixels when the window is painted anew.
Bitmap paint(ui::Window& w) {
    w.invalidateAll();
    w.paint();
    return w.surface();
}

TEST(Colors, RedIsInTheLowByte) {
    // 191 + 191 × 256 + 255 × 65536 = 16760767: red is the lowest byte, blue the third.
    EXPECT_EQ(ui::rgb(191, 191, 255), 16760767u);
    EXPECT_EQ(ui::toPixel(16760767), pixelRgb(191, 191, 255));
    EXPECT_EQ(ui::toPixel(ui::colors::yellow), pixelRgb(255, 255, 0));
    EXPECT_EQ(ui::toPixel(ui::colors::green), pixelRgb(0, 128, 0));
}

TEST(Lookup, IgnoresLetterCaseAndYieldsNothingForAnUnknownName) {
    ui::Window w("W", 100, 100, 0);
    auto& p = w.add<ui::Panel>(nullptr, "Panel8", ui::Rect{0, 0, 10, 10}, 0);
    // Both targets sit inside Panel8, so the search has to go below the top level to find them.
    auto& goal = w.add<ui::Picture>(&p, "ziel", ui::Rect{0, 0, 5, 5});
    auto& target = w.add<ui::Shape>(&p, "L7", ui::Rect{0, 0, 5, 5}, ui::Shape::Style{});
    EXPECT_EQ(w.find("Ziel"), &goal);
    EXPECT_EQ(w.find("ZIEL"), &goal);
    EXPECT_EQ(w.find("l7"), &target);
    EXPECT_EQ(w.find("feind3"), nullptr);
    EXPECT_EQ(w.find(""), nullptr);
}

TEST(Painting, LaterElementsLieOnTopAndHiddenOnesAreLeftOut) {
    ui::Window w("W", 40, 20, ui::colors::white);
    auto& under = w.add<ui::Panel>(nullptr, "Under", ui::Rect{0, 0, 30, 20}, ui::colors::red);
    w.add<ui::Panel>(nullptr, "Over", ui::Rect{10, 0, 30, 20}, ui::colors::blue);
    // Created last, this panel would turn (2,2) green if it were painted.
    auto& hidden = w.add<ui::Panel>(nullptr, "Hidden", ui::Rect{0, 0, 5, 5}, ui::colors::green);
    hidden.hide();
    Bitmap f = paint(w);
    EXPECT_EQ(f.at(2, 2), red);
    EXPECT_EQ(f.at(15, 5), blue);
    // Column 15 lies in both panels and changes hands with the order; column 35 belongs to Over
    // alone and stays blue.
    under.bringToFront();
    f = paint(w);
    EXPECT_EQ(f.at(15, 5), red);
    EXPECT_EQ(f.at(35, 5), blue);
}

TEST(Painting, ChildrenAreClippedToTheirPanel) {
    ui::Window w("W", 50, 50, ui::colors::white);
    auto& p = w.add<ui::Panel>(nullptr, "P", ui::Rect{10, 10, 20, 20}, ui::colors::green);
    // Child bounds count from the parent's corner: this one would span 5 to 44 in the window, but
    // the parent lets only 10 to 29 through.
    w.add<ui::Panel>(&p, "C", ui::Rect{-5, -5, 40, 40}, ui::colors::red);
    Bitmap f = paint(w);
    EXPECT_EQ(f.at(9, 9), white);
    EXPECT_EQ(f.at(10, 10), red);
    EXPECT_EQ(f.at(29, 29), red);
    EXPECT_EQ(f.at(30, 30), white);
}

TEST(Painting, OnlyTheChangedAreaIsRepaintedAndStrayPixelsElsewhereStay) {
    ui::Window w("W", 50, 50, ui::colors::black);
    auto& a = w.add<ui::Panel>(nullptr, "A", ui::Rect{0, 0, 10, 10}, ui::colors::red);
    // This first painting settles the new window, so that the next one has only the colour change
    // to deal with.
    w.paint();
    // Set directly on the surface, the pixel marks nothing as changed; a repaint of more than the
    // panel's area would wipe it out.
    w.surface().set(40, 40, white);  // a star drawn straight onto the window
    a.setColor(ui::colors::blue);
    const ui::Rect painted = w.paint();
    EXPECT_EQ(painted, (ui::Rect{0, 0, 10, 10}));
    EXPECT_EQ(w.surface().at(5, 5), blue);
    EXPECT_EQ(w.surface().at(40, 40), white);
    // Nothing has changed since the last painting, so the area returned is empty.
    EXPECT_TRUE(w.paint().empty());
}

// Layouts drawn at random: panels, pictures of every flag and size, labels
// and shapes, overlapping, nested, reaching past their parents and partly
// hidden. What an opaque element covers is left out, and no pixel may show it.
TEST(Painting, LeavingOutWhatOpaqueElementsCoverChangesNoPixel) {
    // The fixed seed repeats the same layouts on each run with a given standard library, so a
    // failing layout number can be looked up again. Another library may draw others, because the
    // standard leaves the distribution's method open.
    std::mt19937 random(18);
    auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    auto colour = [&] { return ui::rgb(pick(0, 3) * 85, pick(0, 3) * 85, pick(0, 3) * 85); };
    // Lives outside the loop and so outlasts every window that is handed its address.
    FixedMaskFonts fonts(maskOf("#..#####", ".##..#.#"));
    for (int layout = 0; layout < 300; ++layout) {
        ui::Window w("W", 60, 40, colour());
        w.setFonts(&fonts);
        // The null entry stands for the window itself. Each new element joins the list, so later
        // ones can nest to any depth.
        std::vector<ui::Element*> parents{nullptr};
        const int count = pick(2, 12);
        for (int n = 0; n < count; ++n) {
            ui::Element* parent = parents[std::size_t(pick(0, int(parents.size()) - 1))];
            // Positions may be negative and sides may be 0 or larger than the window, which covers
            // empty, clipped and fully covering elements.
            const ui::Rect r{pick(-10, 50), pick(-10, 30), pick(0, 70), pick(0, 50)};
            const std::string name = "E" + std::to_string(n);
            ui::Element* e = nullptr;
            switch (pick(0, 3)) {
                case 0: {
                    auto& panel = w.add<ui::Panel>(parent, name, r, colour());
                    panel.raisedEdge = pick(0, 1);
                    e = &panel;
                    break;
                }
                case 1: {
                    // Auto-size comes up only one time in four, because it replaces the random
                    // bounds with the picture's size.
                    const ui::PictureFlags flags{bool(pick(0, 1)), bool(pick(0, 1)), pick(0, 3) == 0, bool(pick(0, 1))};
                    auto& picture = w.add<ui::Picture>(parent, name, r, flags);
                    // About one picture element in five stays without a picture.
                    if (pick(0, 4)) picture.setPicture(squareOnWhite(pick(1, 70), pick(1, 50), pick(0, 20), pick(0, 20), pick(1, 10)));
                    e = &picture;
                    break;
                }
                case 2: {
                    auto& label = w.add<ui::Label>(parent, name, r, "Ei", ui::FontSpec{}, colour());
                    label.transparent = pick(0, 1);
                    e = &label;
                    break;
                }
                default:
                    e = &w.add<ui::Shape>(parent, name, r, ui::Shape::Style{});
            }
            // A hidden element still becomes a possible parent, so whole hidden branches occur as
            // well.
            if (pick(0, 5) == 0) e->hide();
            parents.push_back(e);
        }
        // The assertion stops at the first differing layout and names its number.
        ASSERT_EQ(paint(w), testing_support::paintedPlainly(w)) << "layout " << layout;
    }
}

TEST(Pictures, DisplayFlags) {
    struct Case {
        const char* what;
        ui::PictureFlags flags;
        ui::Rect bounds;
        ui::Point probe;
        Pixel expected;
        // Differs from bounds only in the auto-size case, where the element shrinks to the 10x10
        // picture.
        ui::Rect boundsAfter;
    };
    // The red square covers 0 to 4 in both directions. Stretched from 10 to 20 pixels it covers 0
    // to 9, so (9,9) is red; centred, it is shifted by (20 - 10) / 2 = 5 and covers 5 to 9, so
    // (6,6) is red. The flags are listed as transparent, stretch, auto-size, centre.
    const Bitmap pic = squareOnWhite(10, 10, 0, 0, 5);  // red top-left quarter
    const Case cases[] = {
        {"plain: unscaled from the top-left", {}, {0, 0, 20, 20}, {4, 4}, red, {0, 0, 20, 20}},
        {"plain: nothing drawn beyond the picture", {}, {0, 0, 20, 20}, {15, 15}, green, {0, 0, 20, 20}},
        {"transparent: white left out", {true, false, false, false}, {0, 0, 20, 20}, {7, 7}, green, {0, 0, 20, 20}},
        {"stretch: scaled to the element", {false, true, false, false}, {0, 0, 20, 20}, {9, 9}, red, {0, 0, 20, 20}},
        {"auto-size wins over stretch", {false, true, true, false}, {0, 0, 20, 20}, {9, 9}, white, {0, 0, 10, 10}},
        {"centre: unscaled in the middle", {false, false, false, true}, {0, 0, 20, 20}, {6, 6}, red, {0, 0, 20, 20}},
    };
    for (const Case& c : cases) {
        // The green window tells a pixel the picture leaves alone from one it paints white.
        ui::Window w("W", 30, 30, ui::colors::green);
        auto& p = w.add<ui::Picture>(nullptr, "P", c.bounds, c.flags);
        p.setPicture(pic);
        EXPECT_EQ(paint(w).at(c.probe.x, c.probe.y), c.expected) << c.what;
        EXPECT_EQ(p.bounds(), c.boundsAfter) << c.what;
    }
}

TEST(Pictures, TheKeyColourIsTheBottomLeftPixelWhereverItAppears) {
    // The bottom-left pixel is black here, so black, not white, is the colour left out, even in
    // the corners (0,0) and (3,3); only the red pixel remains.
    Bitmap pic(4, 4, pixelRgb(0, 0, 0));
    pic.set(1, 1, red);
    ui::Window w("W", 4, 4, ui::colors::blue);
    w.add<ui::Picture>(nullptr, "P", ui::Rect{0, 0, 4, 4}, ui::PictureFlags{true}).setPicture(pic);
    Bitmap f = paint(w);
    EXPECT_EQ(f.at(1, 1), red);
    EXPECT_EQ(f.at(0, 0), blue);
    EXPECT_EQ(f.at(3, 3), blue);
}

TEST(Pictures, PaintingIntoAPictureLessElementStartsFromBlankWhite) {
    ui::Window w("W", 50, 50, 0);
    auto& tile = w.add<ui::Picture>(nullptr, "x1", ui::Rect{0, 0, 41, 41});
    // Has to be asked before canvas(), which gives the element a bitmap of its own size.
    EXPECT_FALSE(tile.hasPicture());
    Bitmap& b = tile.canvas();
    EXPECT_EQ(b.width(), 41);
    EXPECT_EQ(b.height(), 41);
    EXPECT_EQ(b, Bitmap(41, 41, white));
    // A second call must return the same bitmap, or earlier drawing on it would be lost.
    EXPECT_EQ(&tile.canvas(), &b);
}

TEST(CopyRect, CopiesPlainOrScaledAndClipsToTheTarget) {
    Bitmap src = squareOnWhite(40, 40, 1, 1, 39);  // red from (1,1) to (39,39)
    Bitmap dst(41, 41, white);
    // These rectangles give left, top, right and bottom edges, the last two exclusive, not width
    // and height. The copy therefore covers 1 to 39, and row and column 40 stay white.
    ui::copyRect(dst, {1, 1, 40, 40}, src, {1, 1, 40, 40});
    EXPECT_EQ(dst.at(0, 0), white);
    EXPECT_EQ(dst.at(1, 1), red);
    EXPECT_EQ(dst.at(39, 39), red);
    EXPECT_EQ(dst.at(40, 40), white);

    Bitmap half(20, 20, white);
    // Halving 20 pixels to 10 moves the start of the red from 10 to 5; (12,12) lies outside the
    // target rectangle and is not touched.
    ui::copyRect(half, {0, 0, 10, 10}, squareOnWhite(20, 20, 10, 10, 10), {0, 0, 20, 20});
    EXPECT_EQ(half.at(4, 4), white);
    EXPECT_EQ(half.at(5, 5), red);
    EXPECT_EQ(half.at(12, 12), white);

    Bitmap clipped(10, 10, white);
    // The target runs from -5 to 5, so (2,2) takes source pixel (7,7), which is red. The last
    // rectangle limits the drawing to 0 to 2, which leaves (3,3) white.
    ui::copyRect(clipped, {-5, -5, 5, 5}, src, {0, 0, 10, 10}, {0, 0, 3, 3});
    EXPECT_EQ(clipped.at(2, 2), red);
    EXPECT_EQ(clipped.at(3, 3), white);
}

TEST(Shapes, OutlinesLieInsideTheBounds) {
    ui::Window w("W", 20, 20, ui::colors::white);
    // The bounds cover 2 to 11. The pen of width 2 takes 2 and 3 on one side and 10 and 11 on the
    // other, so the brush begins at 4.
    w.add<ui::Shape>(nullptr, "R", ui::Rect{2, 2, 10, 10},
                     ui::Shape::Style{ui::ShapeType::Rectangle, ui::colors::blue, false, ui::colors::red, 2, false});
    Bitmap f = paint(w);
    EXPECT_EQ(f.at(1, 1), white);
    EXPECT_EQ(f.at(2, 2), red);
    EXPECT_EQ(f.at(3, 3), red);
    EXPECT_EQ(f.at(4, 4), blue);
    EXPECT_EQ(f.at(11, 11), red);
    EXPECT_EQ(f.at(12, 12), white);
}

TEST(Shapes, ACircleTakesTheSmallerSideCentred) {
    ui::Window w("W", 40, 20, ui::colors::white);
    // The diameter is the height, 20, and half the spare width, (40 - 20) / 2 = 10, lies on each
    // side: the outline touches (10,10), while (2,10) stays outside.
    w.add<ui::Shape>(nullptr, "C", ui::Rect{0, 0, 40, 20},
                     ui::Shape::Style{ui::ShapeType::Circle, ui::colors::yellow, false, ui::colors::red, 2, false});
    Bitmap f = paint(w);
    EXPECT_EQ(f.at(20, 10), pixelRgb(255, 255, 0));
    EXPECT_EQ(f.at(20, 0), red);
    EXPECT_EQ(f.at(2, 10), white);
    EXPECT_EQ(f.at(10, 10), red);
}

TEST(Gauge, NeedleFollowsTheValueAndValuesAreClamped) {
    ui::Window w("W", 101, 51, ui::colors::green);
    // The range 0 to 20 spreads over a half disc whose needle turns about the middle of the bottom
    // edge, near (50,50).
    auto& g = w.add<ui::Gauge>(nullptr, "Gauge1", ui::Rect{0, 0, 101, 51}, 0, 20, ui::colors::blue, ui::colors::yellow);
    const Pixel yellow = pixelRgb(255, 255, 0);
    Bitmap f = paint(w);
    EXPECT_EQ(f.at(50, 25), blue) << "no needle at 0";
    EXPECT_EQ(f.at(0, 0), green) << "the corners stay outside the half disc";
    g.setValue(10);
    f = paint(w);
    EXPECT_EQ(f.at(50, 25), yellow) << "straight up at 10";
    EXPECT_EQ(f.at(75, 40), blue);
    g.setValue(15);
    f = paint(w);
    // 15 is halfway between upright and the right end, 45 degrees: (68,32) lies 18 to the right of
    // and 18 above (50,50).
    EXPECT_EQ(f.at(68, 32), yellow) << "up and to the right at 15";
    EXPECT_EQ(f.at(50, 25), blue);
    // Values beyond the range end at its nearest limit, 20 or 0.
    g.setValue(25);
    EXPECT_EQ(g.value(), 20);
    g.setValue(-3);
    EXPECT_EQ(g.value(), 0);
}

TEST(Bevels, ARaisedBoxIsLightAboveAndDarkBelow) {
    ui::Window w("W", 20, 20, ui::colors::blue);
    w.add<ui::Bevel>(nullptr, "Bevel2", ui::Rect{0, 0, 20, 20}, ui::BevelStyle::RaisedBox);
    Bitmap f = paint(w);
    EXPECT_EQ(f.at(5, 0), white);
    EXPECT_EQ(f.at(5, 19), pixelRgb(128, 128, 128));
    // The bevel draws only its edges; the window's colour shows through inside.
    EXPECT_EQ(f.at(5, 5), blue);
}

// A glyph of a stand-in font that is wider than the label sized for the
// original font: a glyph that fits where it is drawn stays there; one that
// would be cut at the right edge is centred by its ink, and narrowed to the
// label's width where its ink alone is wider.
TEST(Labels, TextThatWouldBeCutIsCentredByItsInkAndNarrowedToFit) {
    struct Case {
        const char* what;
        std::string row0, row1;
        int labelWidth;
        std::string drawn0, drawn1;  // the label's two rows as painted, '#' red, '.' the ground
    };
    // In the second case the ink spans columns 3 to 8, so an eight-pixel label would cut column 8.
    // Its six columns are centred with (8 - 6) / 2 = 1 free on the left. In the third, five
    // columns of ink start at 1 and move to 0 to fill the label.
    const Case cases[] = {
        {"fits where it is", ".##.#..", ".#....#", 7, ".##.#..", ".#....#"},
        {"fits only centred", "...##.###...", "....#####...", 8, ".##.###.", "..#####."},
        {"ink exactly as wide as the label", ".#####..", ".#...#..", 5, "#####", "#...#"},
        // twelve inked columns narrowed to nine: four columns of ink become three
        {"ink wider than the label", "############.", "....####.....", 9, "#########", "...###..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the window, so it is destroyed after it; the window is given only its
        // address.
        FixedMaskFonts fonts(maskOf(c.row0, c.row1));
        ui::Window w("W", 20, 2, ui::colors::green);
        w.setFonts(&fonts);
        w.add<ui::Label>(nullptr, "f3", ui::Rect{5, 0, c.labelWidth, 2}, "t", ui::FontSpec{}, ui::colors::red);
        Bitmap f = paint(w);
        for (int y = 0; y < 2; ++y) {
            std::string drawn;
            for (int x = 0; x < 20; ++x) {
                const Pixel p = f.at(x, y);
                // A '?' stands for any blend of red and ground, so half-inked pixels fail the
                // comparison too.
                drawn += p == red ? '#' : p == green ? '.' : '?';
            }
            // The whole window row is compared, 5 columns before the label and 15 - labelWidth
            // after it, so ink that spills outside the label is caught as well.
            EXPECT_EQ(drawn, "....." + (y ? c.drawn1 : c.drawn0) + std::string(std::size_t(15 - c.labelWidth), '.')) << "row " << y;
        }
    }
}

}  // namespace PN_TEST_FILE
