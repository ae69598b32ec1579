#pragma once
#include <optional>
#include <string>

#include "platform/shared/scale.h"

namespace game {

// What the program was started with: `pummelnest [--scale N]`.
struct CommandLine {
    std::optional<platform::Scale> scale;  // the size asked for, or the one that fits the screen
    std::optional<std::string> problem;    // why the arguments can't be used, in German
};

CommandLine readCommandLine(int argc, const char* const* argv);

extern const char* const usage;

}  // namespace game
