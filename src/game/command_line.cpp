/*
 * Reads the arguments from left to right and stops at the first one it can't use, leaving the
 * reason in problem. When the size is given twice, the later one counts.
 */
#include "game/command_line.h"

#include <string_view>

namespace game {

const char* const usage =
    "Aufruf: pummelnest [--scale N]\n"
    "  --scale N   so viel größer zeigen: 1 bis 8 in Vierteln (1, 1.25, 1.5 … 8);\n"
    "              ohne die Angabe so groß, wie es auf den Bildschirm passt\n";

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view value;
        if (arg == "--scale") {
            if (i + 1 == argc) {
                line.problem = "--scale ohne Größe.";
                return line;
            }
            // The next argument is taken as the value whatever it looks like, and the loop then
            // steps over it.
            value = argv[++i];
        } else if (arg.starts_with("--scale=")) {
            // The prefix is 8 characters long, so "--scale=1.5" leaves "1.5".
            value = arg.substr(8);
        } else {
            line.problem = "Unbekannte Angabe " + std::string(arg) + ".";
            return line;
        }
        line.scale = platform::parseScale(value);
        if (!line.scale) {
            line.problem = "--scale " + std::string(value) + ": die Größe muss 1 bis 8 in Vierteln sein.";
            return line;
        }
    }
    return line;
}

}  // namespace game
