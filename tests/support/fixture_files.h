#pragma once
#include <cstdint>
#include <string>

namespace testing_support {

// A plain 24-bit BMP file of one colour (0xRRGGBB).
std::string bmp24(int width, int height, std::uint32_t rgb);

// A silent 16-bit WAV file of the given length.
std::string silentWav(std::int64_t ms);

}  // namespace testing_support
