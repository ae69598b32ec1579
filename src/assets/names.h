#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace assets {

// Finds the file that a bare name from the game means inside `dir` (the game
// passes the working directory).
//
// The rule:
// - Only bare names are looked up: not empty, not "." or "..", no '/' and no
//   NUL byte. Anything else yields nothing, so a name never reaches outside
//   `dir`.
// - An entry spelled exactly like the name wins.
// - Otherwise an entry matches when its name equals the name without regard
//   to letter case. Both are read as UTF-8 and compared code point by code
//   point after folding A-Z and À-Þ (except ×) to lower case, so "KÖNIG1.BMP"
//   finds "König1.bmp". When either name is not valid UTF-8, the two are
//   compared byte by byte with only A-Z folded.
// - Of several matching entries the first in byte-wise sorted order is taken,
//   so the choice does not depend on the order the directory lists them.
std::optional<std::filesystem::path> resolveName(const std::filesystem::path& dir, std::string_view name);

// True when `name` is a bare file name as described above.
bool isBareName(std::string_view name);

// True when the two names are equal under the letter-case rule above.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace assets
