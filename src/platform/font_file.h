#pragma once
#include <string>

namespace platform {

// The font file to draw a family with: the family's own, or the stand-in
// the system picks where it is absent; empty when there is none.
std::string fontFileFor(const std::string& family);

}  // namespace platform
