/*
 * Resolves a picture's name to a path, reads the whole file into memory and decodes it as BMP. A
 * name that isn't found is looked up once more after waiting for late files. A missing path and a
 * failed read end in the same error.
 */
#include "assets/picture_file.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "assets/bmp.h"
#include "assets/late_files.h"
#include "assets/names.h"
#include "runtime/error.h"

namespace assets {
namespace {

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // in blocks rather than a character at a time: the intro reads dozens of pictures
    std::vector<std::uint8_t> bytes;
    std::vector<char> block(64 * 1024);
    do {
        in.read(block.data(), std::streamsize(block.size()));
        // The last block is usually short, so gcount tells how many of its bytes are real.
        bytes.insert(bytes.end(), block.data(), block.data() + in.gcount());
    } while (in);
    // Reaching the end sets failbit too; only badbit means that the reading itself broke.
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

ui::Bitmap loadPictureFile(const std::filesystem::path& dir, std::string_view name) {
    auto path = resolveName(dir, name);
    if (!path && awaitLateFiles()) path = resolveName(dir, name);
    const auto bytes = path ? readWholeFile(*path) : std::nullopt;
    if (!bytes) throw runtime::Error(runtime::cannotOpenText(std::string(name)));
    return decodeBmp(*bytes);
}

}  // namespace assets
