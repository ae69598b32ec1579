#pragma once
#include <cstdint>
#include <string>

#include "ui/color.h"

namespace app {

// A note with eleven stored values and no behaviour of its own; the pattern
// game keeps its ball step and round counter in Integer1 and Integer2.
struct TNotiz {
    ui::Color Color1 = ui::colors::black;
    std::string String1, String2, String3;
    std::int32_t Integer1 = 0;
    std::int32_t Integer2 = 0;
    std::uint32_t Cardinal1 = 0, Cardinal2 = 0, Cardinal3 = 0;
    std::uint8_t Byte1 = 0, Byte2 = 0;
};

}  // namespace app
