#pragma once
#include <filesystem>
#include <string_view>

#include "ui/bitmap.h"

namespace assets {

// Reads the BMP file the game names `name` from `dir` (found as resolveName
// finds it) and decodes it. The file is read afresh at every call. A file that
// is missing or cannot be read throws runtime::Error "Datei NAME kann nicht
// geöffnet werden" with the name as the game spelled it; one that is not a
// valid BMP throws runtime::Error with invalidPictureText.
ui::Bitmap loadPictureFile(const std::filesystem::path& dir, std::string_view name);

}  // namespace assets
