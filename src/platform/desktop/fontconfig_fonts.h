#pragma once
#include <string>

namespace platform {

// The font file fontconfig gives for a family: the family's own, or the
// stand-in the system picks where it is absent; empty when there is none.
std::string fontconfigFileFor(const std::string& family);

}  // namespace platform
