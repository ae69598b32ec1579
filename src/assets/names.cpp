/*
 * Looks a name up in a directory in two stages: first the exact spelling, then a scan for entries
 * that are equal after case folding. The comparison turns both names into folded code points and
 * falls back to bytes when either is not UTF-8. File system errors go into an error code, so a
 * directory that can't be read gives no match instead of an exception.
 */
#include "assets/names.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace assets {
namespace fs = std::filesystem;

namespace {

char32_t foldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // Capitals in this range lie 32 below their small letters, as A-Z do: 0xD6 (Ö) becomes 0xF6
    // (ö).
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

// Decodes strict UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF) into folded code points; nothing when the bytes are not UTF-8.
std::optional<std::u32string> foldedCodePoints(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        // The lowest value that needs this many bytes. C0 AF decodes to 0x2F, which is below 0x80,
        // so it is refused as overlong.
        char32_t smallest = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, c = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the name is refused before its missing bytes are read.
        // i is below the size here, so the subtraction can't wrap.
        if (s.size() - i - 1 < std::size_t(extra)) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six bits: C3 96 gives 3 << 6 | 0x16 = 0xD6.
            c = c << 6 | (b & 0x3F);
        }
        if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(foldCase(c));
        i += std::size_t(extra) + 1;
    }
    return out;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool sameBytesIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

}  // namespace

bool isBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    const auto fa = foldedCodePoints(a);
    const auto fb = foldedCodePoints(b);
    if (fa && fb) return *fa == *fb;
    return sameBytesIgnoringAsciiCase(a, b);
}

std::optional<fs::path> resolveName(const fs::path& dir, std::string_view name) {
    if (!isBareName(name)) return std::nullopt;
    std::error_code ec;
    const fs::path exact = dir / fs::path(std::string(name));
    // symlink_status doesn't follow links, so a dangling link with the exact name counts as found
    // and the scan is skipped.
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;

    std::vector<std::string> matches;
    fs::directory_iterator it(dir, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (sameNameIgnoringCase(entry, name)) matches.push_back(std::move(entry));
    }
    if (matches.empty()) return std::nullopt;
    return dir / *std::min_element(matches.begin(), matches.end());
}

}  // namespace assets
