/*
 * Builds a BMP for each row of a table of layouts, decodes it and compares the result with pixels
 * written out by hand. The same table drives a second test that decodes every prefix too short to
 * hold all pixels. Each Variant carries the layout and samples for buildBmp and the expected
 * colours for pictureOf, so a new layout needs just one more table row. Two separate tests cover
 * palette bounds and the largest side.
 */
#include "assets/bmp.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/invalid_picture.h"
#include "bmp_builder.h"
#include "runtime/error.h"

namespace PN_TEST_FILE {

using bmptest::BmpLayout;
using bmptest::buildBmp;

constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF, black = 0;

// The height comes from the pixel count, not the layout, so a top-down layout with height -2 can
// be compared without dropping the sign. The count must be a multiple of the width.
ui::Bitmap pictureOf(int width, const std::vector<ui::Pixel>& pixels) {
    const int height = int(pixels.size()) / width;
    ui::Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.set(x, y, pixels[std::size_t(y * width + x)]);
    return b;
}

// `samples` is in the form buildBmp takes for the bit depth, while `expected` is plain 0x00RRGGBB;
// with 24 bits the two lists are the same.
struct Variant {
    std::string name;
    BmpLayout layout;
    std::vector<std::uint32_t> samples;  // top row first
    std::vector<ui::Pixel> expected;     // top row first
};

BmpLayout layout(int headerSize, int width, int height, int bpp, std::uint32_t compression = 0,
             std::vector<std::uint32_t> palette = {}, std::uint32_t r = 0, std::uint32_t g = 0, std::uint32_t b = 0) {
    BmpLayout s;
    s.headerSize = headerSize;
    s.width = width;
    s.height = height;
    s.bitsPerPixel = bpp;
    s.compression = compression;
    s.palette = std::move(palette);
    s.masks[0] = r, s.masks[1] = g, s.masks[2] = b;
    return s;
}

// Several samples are picked to expose one mistake each. In info16Plain555, 0x4210 holds 16 in
// each five-bit channel, and 16/31 of 255 rounds to 132, or 0x84. In info32Plain the top byte 0xAA
// must not reach the colour. info4OddWidth ends its rows in the middle of a byte, and info1Wide
// runs into a second one.
std::vector<Variant> variants() {
    const std::vector<std::uint32_t> rgb6 = {red, green, blue, white, black, 0x123456};
    const std::vector<std::uint32_t> pal4 = {black, red, green, blue};
    std::vector<Variant> v = {
        {"info24BottomUp", layout(40, 3, 2, 24), rgb6, rgb6},
        {"info24TopDown", layout(40, 3, -2, 24), rgb6, rgb6},
        {"core24", layout(12, 3, 2, 24), rgb6, rgb6},
        {"v5TopDown24", layout(124, 3, -2, 24), rgb6, rgb6},
        {"info8", layout(40, 3, 2, 8, 0, pal4), {0, 1, 2, 3, 2, 1}, {black, red, green, blue, green, red}},
        {"core8", layout(12, 3, 2, 8, 0, pal4), {3, 2, 1, 0, 0, 3}, {blue, green, red, black, black, blue}},
        {"info4OddWidth", layout(40, 3, 2, 4, 0, pal4), {1, 2, 3, 3, 0, 1}, {red, green, blue, blue, black, red}},
        {"info1Wide", layout(40, 10, 1, 1, 0, {black, white}), {1, 0, 1, 1, 0, 0, 0, 0, 1, 0},
         {white, black, white, white, black, black, black, black, white, black}},
        {"core1", layout(12, 2, 2, 1, 0, {blue, red}), {0, 1, 1, 0}, {blue, red, red, blue}},
        {"info32Plain", layout(40, 2, 1, 32), {0xAA112233, 0x00FFFFFF}, {0x112233, white}},
        {"info32FieldsAfterHeader", layout(40, 2, 1, 32, 3, {}, 0x000000FF, 0x0000FF00, 0x00FF0000),
         {0x00332211, 0xFF0000FF}, {0x112233, red}},
        {"v4Fields32", layout(108, 2, -1, 32, 3, {}, 0xFF000000, 0x00FF0000, 0x0000FF00), {0x11223300, 0x0000FF00},
         {0x112233, blue}},
        {"info16Plain555", layout(40, 3, 1, 16), {0x7C00, 0x03E0, 0x4210}, {red, green, 0x848484}},
        {"info16Fields565", layout(40, 3, 1, 16, 3, {}, 0xF800, 0x07E0, 0x001F), {0xF800, 0x07E0, 0xFFFF},
         {red, green, white}},
        {"v3Fields16", layout(56, 1, 1, 16, 3, {}, 0xF800, 0x07E0, 0x001F), {0x001F}, {blue}},
    };
    // layout() has no parameter for the missing padding, so this variant is changed after it is
    // built.
    Variant noPadding{"lastRowUnpadded", layout(40, 3, 2, 24), rgb6, rgb6};
    noPadding.layout.dropLastRowPadding = true;
    v.push_back(noPadding);
    return v;
}

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class BmpVariants : public testing::TestWithParam<Variant> {};

TEST_P(BmpVariants, DecodeToTheirPixels) {
    const Variant& v = GetParam();
    const auto bytes = buildBmp(v.layout, v.samples);
    EXPECT_EQ(assets::decodeBmp(bytes), pictureOf(v.layout.width, v.expected));
}

// Cutting the file anywhere before the end of the last row's pixels must be
// reported, never read past.
TEST_P(BmpVariants, EveryTruncationIsInvalid) {
    const Variant& v = GetParam();
    const auto bytes = buildBmp(v.layout, v.samples);
    const std::size_t rowBits = std::size_t(v.layout.width) * std::size_t(v.layout.bitsPerPixel);
    // Files that lack just the final padding are valid, as lastRowUnpadded shows, so those lengths
    // must stay out of the loop. For 3 pixels at 24 bits that is 12 - 9 = 3 bytes; when the
    // padding is already dropped there is nothing to subtract.
    const std::size_t padding = v.layout.dropLastRowPadding ? 0 : (rowBits + 31) / 32 * 4 - (rowBits + 7) / 8;
    for (std::size_t n = 0; n < bytes.size() - padding; ++n) {
        const std::span<const std::uint8_t> prefix(bytes.data(), n);
        try {
            assets::decodeBmp(prefix);
            ADD_FAILURE() << "a prefix of " << n << " bytes was accepted";
        } catch (const runtime::Error& e) {
            EXPECT_STREQ(e.what(), assets::invalidPictureText);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bmp, BmpVariants, testing::ValuesIn(variants()),
                         [](const testing::TestParamInfo<Variant>& i) { return i.param.name; });

TEST(Bmp, PaletteEntriesBeyondTheDeclaredCountAreNotUsed) {
    // The file holds two colours and says so; index 2 names nothing.
    auto s = layout(40, 2, 1, 8, 0, {red, green});
    EXPECT_EQ(assets::decodeBmp(buildBmp(s, {1, 0})), pictureOf(2, {green, red}));
    // The same file with one sample changed, so the index is the sole reason for the error.
    EXPECT_THROW(assets::decodeBmp(buildBmp(s, {2, 0})), runtime::Error);
}

// The counterpart of the widthOverLimit case in the hostile tests, which is one pixel wider. One
// row at 1 bit keeps the file small, and reading the last pixel shows that the row was decoded to
// its end.
TEST(Bmp, LargestAcceptedSideStillDecodes) {
    auto s = layout(40, assets::maxPictureSide, 1, 1, 0, {black, white});
    const auto picture = assets::decodeBmp(buildBmp(s, std::vector<std::uint32_t>(std::size_t(s.width), 1)));
    EXPECT_EQ(picture.width(), assets::maxPictureSide);
    EXPECT_EQ(picture.at(assets::maxPictureSide - 1, 0), white);
}

}  // namespace PN_TEST_FILE
