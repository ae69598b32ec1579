#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/bitmap.h"

namespace assets {

// The bytes of a file built into the executable, named without extension
// ("Image1", "HAND", "MAINICON", "pummelnest-256"); letter case is ignored,
// as the program asks for "Hand" where the resource is "HAND". Empty for an
// unknown name.
std::span<const std::uint8_t> resourceBytes(std::string_view name);

// The built-in picture stored for an element ("Apfel", "Image1"), decoded
// from its BMP or JPEG bytes. Throws std::invalid_argument for a name that
// has no picture.
ui::Bitmap resourcePicture(std::string_view element);

}  // namespace assets
