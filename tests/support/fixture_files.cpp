/*
 * Builds the bytes of one-colour BMP pictures and silent WAV sounds in memory and returns them as
 * strings, leaving no file on disk.
 */
#include "fixture_files.h"

#include <vector>

#include "sound/wav.h"

namespace testing_support {

namespace {

void putLe(std::string& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(char(v >> (8 * i) & 255));
}

}  // namespace

std::string bmp24(int width, int height, std::uint32_t rgb) {
    // Each pixel row is padded to a multiple of four bytes: a width of 3 gives 9 bytes of pixels
    // and a stride of 12.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string b = "BM";
    putLe(b, std::uint32_t(54 + stride * height), 4);
    putLe(b, 0, 4);
    putLe(b, 54, 4);
    putLe(b, 40, 4);
    putLe(b, std::uint32_t(width), 4);
    putLe(b, std::uint32_t(height), 4);
    putLe(b, 1, 2);
    putLe(b, 24, 2);
    for (int i = 0; i < 6; ++i) putLe(b, 0, 4);
    for (int y = 0; y < height; ++y) {
        // Written lowest byte first, so 0xRRGGBB lands as blue, green, red, the order BMP keeps.
        for (int x = 0; x < width; ++x) putLe(b, rgb, 3);
        b.append(std::size_t(stride - width * 3), '\0');
    }
    return b;
}

std::string silentWav(std::int64_t ms) {
    const auto bytes = sound::makeWav(std::vector<std::int16_t>(std::size_t(ms * 8), 0), 8000);
    return {bytes.begin(), bytes.end()};
}

}  // namespace testing_support
