#include "platform/font_file.h"

namespace platform {

// The page carries one font, which stands in for every family the game
// names, as the desktop's font configuration does.
std::string fontFileFor(const std::string&) { return "/fonts/DejaVuSans.ttf"; }

}  // namespace platform
