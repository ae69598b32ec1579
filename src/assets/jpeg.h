#pragma once
#include <cstdint>
#include <span>

#include "ui/bitmap.h"

namespace assets {

// Decodes a JPEG held in memory into an RGB picture. Damaged, truncated or
// oversized data throws runtime::Error with invalidPictureText; the decoder
// never ends the program and never paints grey over missing data.
ui::Bitmap decodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace assets
