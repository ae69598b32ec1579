/*
 * Copies progress files from an earlier folder into the new one and then adds a mark file that
 * makes later calls return at once. Any failure returns before the mark is written, so the next
 * call goes through the names again and skips those the folder already holds.
 */
#include "game/earlier_progress.h"

#include <system_error>

#include "assets/names.h"
#include "game/file_system_texts.h"
#include "shell/selection/progress_file.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Marks the move done; hidden, like the temporary files beside the progress.
constexpr const char* doneMark = ".earlier-progress-moved";

}  // namespace

std::optional<fs::path> earlierFile(const fs::path& earlier, const std::string& name) {
    std::error_code ec;
    // resolveName also finds folders and dangling links; neither is a progress file.
    if (auto file = assets::resolveName(earlier, name); file && fs::is_regular_file(*file, ec)) return file;
    return std::nullopt;
}

EarlierProgressMove moveEarlierProgress(const fs::path& earlier, const fs::path& folder, std::span<const std::string> names) {
    if (assets::resolveName(folder, doneMark)) return {true, {}};
    for (const std::string& name : names) {
        const auto file = earlierFile(earlier, name);
        if (!file || assets::resolveName(folder, name)) continue;
        std::string bytes;
        if (const std::error_code ec = shell::progress::readBytes(*file, bytes)) return {false, fileNotReadText(*file, ec)};
        // The copy keeps the spelling found on disk: asked for "m1.dat", an old "M1.DAT" stays
        // "M1.DAT", which resolveName still finds.
        const std::error_code ec = shell::progress::addFile(folder, file->filename().string(), bytes);
        if (ec && ec != std::errc::file_exists) return {false, folderNotWritableText(folder, ec)};
    }
    const std::string mark = "Die Fortschrittsdateien aus " + earlier.string() +
                             " sind in diesen Ordner übernommen und werden nicht noch einmal kopiert.\n";
    if (const std::error_code ec = shell::progress::addFile(folder, doneMark, mark); ec && ec != std::errc::file_exists)
        return {false, folderNotWritableText(folder, ec)};
    return {true, {}};
}

}  // namespace game
