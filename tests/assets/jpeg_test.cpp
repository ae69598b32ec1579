/*
 * Encodes a tiny two-colour picture with jpegtest::buildJpeg and decodes it again, first intact,
 * then cut short or with its header patched. Intact pictures are compared within a tolerance
 * because JPEG is lossy. Damaged ones go through expectInvalid, which demands the shared
 * invalid-picture text.
 */
#include "assets/jpeg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/invalid_picture.h"
#include "jpeg_builder.h"
#include "runtime/error.h"

namespace PN_TEST_FILE {

// A 16 x 8 JPEG: left 8 columns red, right 8 blue, so that each 8 x 8 block
// holds one flat colour and survives compression almost unchanged.
std::vector<std::uint8_t> encodeTwoBlocks(bool progressive, bool gray) {
    return jpegtest::buildJpeg({.width = 16, .height = 8, .gray = gray, .progressive = progressive, .quality = 95},
                               [gray](int x, int, int channel) -> unsigned char {
                                   if (gray) return x < 8 ? 40 : 200;
                                   constexpr unsigned char red[] = {255, 0, 0}, blue[] = {0, 0, 255};
                                   return x < 8 ? red[channel] : blue[channel];
                               });
}

// The shift binds tighter than the mask, so each channel is moved down before it is cut to 8 bits.
// The tolerance of 6 covers quantising and the colour conversion.
void expectNear(ui::Pixel actual, int r, int g, int b) {
    EXPECT_NEAR(int(actual >> 16 & 255), r, 6);
    EXPECT_NEAR(int(actual >> 8 & 255), g, 6);
    EXPECT_NEAR(int(actual & 255), b, 6);
}

void expectInvalid(std::span<const std::uint8_t> bytes) {
    try {
        assets::decodeJpeg(bytes);
        ADD_FAILURE() << "accepted " << bytes.size() << " bytes";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), assets::invalidPictureText);
    }
}

TEST(Jpeg, DecodesBaselineAndProgressiveColour) {
    for (bool progressive : {false, true}) {
        const ui::Bitmap p = assets::decodeJpeg(encodeTwoBlocks(progressive, false));
        ASSERT_EQ(p.width(), 16);
        ASSERT_EQ(p.height(), 8);
        expectNear(p.at(2, 3), 255, 0, 0);
        expectNear(p.at(13, 7), 0, 0, 255);
    }
}

TEST(Jpeg, GreyscaleBecomesGreyRgb) {
    const ui::Bitmap p = assets::decodeJpeg(encodeTwoBlocks(false, true));
    expectNear(p.at(0, 0), 40, 40, 40);
    expectNear(p.at(15, 0), 200, 200, 200);
}

TEST(Jpeg, TruncatedDataIsInvalidNotGrey) {
    const auto bytes = encodeTwoBlocks(false, false);
    // The last length removes just the two-byte end marker. libjpeg by itself treats an early end
    // as a warning and fills in the rest, so the decoder has to turn that into an error.
    for (std::size_t n : {std::size_t(0), std::size_t(2), std::size_t(20), bytes.size() / 2, bytes.size() - 2}) {
        expectInvalid(std::span(bytes.data(), n));
    }
}

TEST(Jpeg, GarbageIsInvalid) {
    std::vector<std::uint8_t> garbage(300, 0x5A);
    expectInvalid(garbage);
    auto bytes = encodeTwoBlocks(false, false);
    // Width field of the baseline frame header set to zero.
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        // FF C0 opens a baseline frame header. Two length bytes and one precision byte follow,
        // which puts the height at i + 5 and the width at i + 7. A progressive file uses another
        // marker, hence the baseline encoding above.
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 7] = 0, bytes[i + 8] = 0;
            break;
        }
    }
    expectInvalid(bytes);
}

// At 65535 by 65535 the header announces over four billion pixels, while the data behind it still
// covers 16 by 8.
TEST(Jpeg, AbsurdSizeIsRefusedBeforeDecoding) {
    auto bytes = encodeTwoBlocks(false, false);
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = 0xFF, bytes[i + 6] = 0xFF;  // height 65535
            bytes[i + 7] = 0xFF, bytes[i + 8] = 0xFF;  // width 65535
            break;
        }
    }
    expectInvalid(bytes);
}

}  // namespace PN_TEST_FILE
