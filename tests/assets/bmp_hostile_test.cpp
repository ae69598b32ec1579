// Damaged and lying BMP files: each must give the invalid-picture error,
// none may crash, hang or allocate what the file cannot hold. Run under the
// sanitizer build this doubles as a small fixed fuzz corpus.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "assets/bmp.h"
#include "assets/invalid_picture.h"
#include "bmp_builder.h"
#include "runtime/error.h"

namespace PN_TEST_FILE {

using Bytes = std::vector<std::uint8_t>;
using bmptest::putU16;
using bmptest::putU32;

// Each 9-byte row is padded to 12, so the file is 54 + 24 = 78 bytes long.
Bytes valid24() {
    bmptest::BmpLayout s;
    s.width = 3;
    s.height = 2;
    return bmptest::buildBmp(s, std::vector<std::uint32_t>(6, 0x808080));
}

// The four palette entries fill bytes 54 to 69 and the pixels start at 70. The samples use all
// four indices, which the case declaring just two colours relies on.
Bytes valid8() {
    bmptest::BmpLayout s;
    s.width = 4;
    s.height = 2;
    s.bitsPerPixel = 8;
    s.palette = {0, 0xFFFFFF, 0xFF0000, 0x00FF00};
    return bmptest::buildBmp(s, {0, 1, 2, 3, 3, 2, 1, 0});
}

// The masks sit at 54, 58 and 62, behind the 40-byte header, and the pixels start at 66.
Bytes validFields16() {
    bmptest::BmpLayout s;
    s.width = 2;
    s.height = 2;
    s.bitsPerPixel = 16;
    s.compression = 3;
    s.masks[0] = 0xF800, s.masks[1] = 0x07E0, s.masks[2] = 0x001F;
    return bmptest::buildBmp(s, {1, 2, 3, 4});
}

// Here width, height and bit count are 16-bit fields at 18, 20 and 24, so the core cases patch
// them with u16At, not u32At.
Bytes validCore() {
    bmptest::BmpLayout s;
    s.headerSize = 12;
    s.width = 2;
    s.height = 2;
    return bmptest::buildBmp(s, {1, 2, 3, 4});
}

// Takes the bytes by value, so the change is made to a copy and the caller's base file stays
// usable for the next case.
Bytes with(Bytes b, const std::function<void(Bytes&)>& change) {
    change(b);
    return b;
}
Bytes u16At(Bytes b, std::size_t at, std::uint32_t v) { return with(std::move(b), [&](Bytes& x) { putU16(x, at, v); }); }
Bytes u32At(Bytes b, std::size_t at, std::uint32_t v) { return with(std::move(b), [&](Bytes& x) { putU32(x, at, v); }); }
// Despite the name this can also lengthen: cutting the 78-byte file to 100 appends 22 zero bytes.
// The headerLongerThanFile case uses that, as its 124-byte header would need 138.
Bytes cut(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

// Offsets in the file: 10 pixel offset, 14 header size, 18 width, 22 height,
// 26 planes, 28 bits per pixel, 30 compression, 46 colours used, 54 masks.
struct Hostile {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    std::string name;
    Bytes bytes;
};

// Nearly every entry is a valid file with one or two fields patched or its end removed, so a
// rejection points to that change. Some sizes are chosen closely: pixelDataShortByOne drops 4
// bytes, the 3 of padding plus one of the last pixel, and oneRowTooMany asks for 36 bytes of rows
// where 24 exist. fieldsMasksCut ends at byte 60, inside the masks.
std::vector<Hostile> corpus() {
    const Bytes b24 = valid24(), b8 = valid8(), b16 = validFields16(), core = validCore();
    return {
        {"empty", {}},
        {"magicOnly", {'B', 'M'}},
        {"wrongMagic", with(b24, [](Bytes& b) { b[1] = 'A'; })},
        {"fileHeaderOnly", cut(b24, 14)},
        {"infoHeaderCut", cut(b24, 30)},
        {"coreHeaderCut", cut(core, 20)},
        {"headerSizeZero", u32At(b24, 14, 0)},
        {"headerSizeOs2", u32At(b24, 14, 64)},
        {"headerSizeHuge", u32At(b24, 14, 0xFFFFFFF0)},
        {"headerLongerThanFile", u32At(cut(b24, 100), 14, 124)},
        {"widthZero", u32At(b24, 18, 0)},
        {"widthNegative", u32At(b24, 18, std::uint32_t(-3))},
        {"heightZero", u32At(b24, 22, 0)},
        {"heightMostNegative", u32At(b24, 22, std::uint32_t(INT_MIN))},
        {"bothHuge", u32At(u32At(b24, 18, 0x7FFFFFFF), 22, 0x7FFFFFFF)},
        {"widthOverLimit", u32At(b24, 18, std::uint32_t(assets::maxPictureSide + 1))},
        {"tooManyPixels", u32At(u32At(b24, 18, 16384), 22, 16384)},
        {"rowsBeyondData", u32At(u32At(b24, 18, 4096), 22, 4096)},
        {"oneRowTooMany", u32At(b24, 22, 3)},
        {"oneRowTooManyTopDown", u32At(b24, 22, std::uint32_t(-3))},
        {"pixelDataShortByOne", cut(b24, b24.size() - 4)},
        {"coreWidthZero", u16At(core, 18, 0)},
        {"coreSixteenBits", u16At(core, 24, 16)},
        {"coreHugeHeight", u16At(core, 20, 0xFFFF)},
        {"planesZero", u16At(b24, 26, 0)},
        {"bitsZero", u16At(b24, 28, 0)},
        {"bitsTwo", u16At(b24, 28, 2)},
        {"bitsSixtyFour", u16At(b24, 28, 64)},
        {"rle8", u32At(b8, 30, 1)},
        {"rle4", u32At(u16At(b8, 28, 4), 30, 2)},
        {"embeddedJpeg", u32At(b24, 30, 4)},
        {"embeddedPng", u32At(b24, 30, 5)},
        {"compressionUnknown", u32At(b24, 30, 99)},
        {"fieldsWith24Bits", u32At(b24, 30, 3)},
        {"fieldsWith8Bits", u32At(b8, 30, 3)},
        {"fieldsMaskZero", u32At(b16, 58, 0)},
        {"fieldsMaskSplit", u32At(b16, 54, 0xF00F)},
        {"fieldsMaskWiderThanPixel", u32At(b16, 54, 0x1F800)},
        {"fieldsMasksCut", u32At(cut(b16, 60), 10, 60)},
        {"paletteCountTooLarge", u32At(b8, 46, 257)},
        {"paletteCountMax", u32At(b8, 46, 0xFFFFFFFF)},
        {"paletteShortIndexOut", u32At(b8, 46, 2)},
        {"paletteNoRoom", u32At(b8, 10, 54)},
        {"offsetPastEnd", u32At(b24, 10, std::uint32_t(b24.size() + 1))},
        {"offsetAtEnd", u32At(b24, 10, std::uint32_t(b24.size()))},
        {"offsetMax", u32At(b24, 10, 0xFFFFFFFF)},
        {"offsetInsideHeader", u32At(b24, 10, 20)},
        {"offsetZero", u32At(b24, 10, 0)},
    };
}

// GoogleTest finds this overload by argument type and prints the name in place of the file's
// bytes.
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

class HostileBmp : public testing::TestWithParam<Hostile> {};

// The text is compared as well as the type, so another runtime::Error doesn't pass. An exception
// of a different type isn't caught here and fails the test through GoogleTest.
TEST_P(HostileBmp, IsAnInvalidPicture) {
    try {
        assets::decodeBmp(GetParam().bytes);
        ADD_FAILURE() << "accepted";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), assets::invalidPictureText);
    }
}

INSTANTIATE_TEST_SUITE_P(Bmp, HostileBmp, testing::ValuesIn(corpus()),
                         [](const testing::TestParamInfo<Hostile>& i) { return i.param.name; });

// The control for the corpus: if a base file were itself rejected, the cases made from it would
// pass without testing their own damage.
TEST(HostileBmpBase, TheUnchangedFilesDecode) {
    for (const Bytes& b : {valid24(), valid8(), validFields16(), validCore()}) {
        EXPECT_NO_THROW(assets::decodeBmp(b));
    }
}

}  // namespace PN_TEST_FILE
