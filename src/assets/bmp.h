#pragma once
#include <cstdint>
#include <span>

#include "ui/bitmap.h"

namespace assets {

// Decodes a Windows BMP file held in memory: core (12-byte) and info headers
// (40, 52, 56, 108 and 124 bytes); 1, 4 and 8 bits per pixel with a palette,
// 16 and 32 bits uncompressed or with bit fields, 24 bits; rows stored
// bottom-up or top-down. Alpha is dropped. Anything else, and every file that
// is damaged or lies about its sizes, throws runtime::Error with
// invalidPictureText. Never allocates more than the pixel data in the file
// can describe.
ui::Bitmap decodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace assets
