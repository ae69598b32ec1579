#include "assets/jpeg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "assets/invalid_picture.h"
#include "runtime/error.h"

namespace {

// A 16 x 8 JPEG: left 8 columns red, right 8 blue, so that each 8 x 8 block
// holds one flat colour and survives compression almost unchanged.
std::vector<std::uint8_t> encodeTwoBlocks(bool progressive, bool gray) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 16;
    cinfo.image_height = 8;
    cinfo.input_components = gray ? 1 : 3;
    cinfo.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(16 * std::size_t(cinfo.input_components));
    for (int x = 0; x < 16; ++x) {
        if (gray) {
            row[std::size_t(x)] = x < 8 ? 40 : 200;
        } else {
            unsigned char* p = &row[std::size_t(x) * 3];
            p[0] = x < 8 ? 255 : 0, p[1] = 0, p[2] = x < 8 ? 0 : 255;
        }
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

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
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 7] = 0, bytes[i + 8] = 0;
            break;
        }
    }
    expectInvalid(bytes);
}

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

}  // namespace
