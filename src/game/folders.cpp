#include "game/folders.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "assets/file_names.h"
#include "assets/names.h"
#include "shell/selection/progress_file.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// the seven figures' files, as the selection names them
std::string figureFile(int n) { return "m" + std::to_string(n) + ".dat"; }
constexpr int figures = 7;

}  // namespace

bool holdsGameFiles(const fs::path& dir) {
    // the intro speaks these two first, so every start needs them
    return assets::resolveName(dir, assets::sounds::marnolux).has_value() &&
           assets::resolveName(dir, assets::sounds::daspummelnest).has_value();
}

std::optional<fs::path> perUserFolder(const StartPlace& place) {
    if (auto xdg = place.env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) return fs::path(*xdg) / "pummelnest";
    if (auto home = place.env("HOME"); home && fs::path(*home).is_absolute())
        return fs::path(*home) / ".local" / "share" / "pummelnest";
    return std::nullopt;
}

Folders chooseFolders(const StartPlace& place) {
    if (holdsGameFiles(place.workingDir)) return {place.workingDir, place.workingDir, std::nullopt};
    fs::path files;
    if (holdsGameFiles(place.programDir)) {
        files = place.programDir;
    } else if (holdsGameFiles(place.installedFiles)) {
        files = place.installedFiles;
    } else {
        throw std::runtime_error("Die Bilder und Töne des Spiels fehlen in " + place.installedFiles.string() + ".");
    }
    const auto progress = perUserFolder(place);
    if (!progress) throw std::runtime_error("Weder XDG_DATA_HOME noch HOME ist gesetzt.");
    return {files, *progress, files};
}

std::optional<InstanceLock> takeProgressFolder(const Folders& folders) {
    if (!folders.earlierProgress) return InstanceLock::take(folders.progress);
    const fs::path& folder = folders.progress;
    const bool firstStart = !fs::is_directory(folder);
    fs::create_directories(folder);
    auto lock = InstanceLock::take(folder);
    if (!lock) return lock;
    if (firstStart)
        for (int n = 1; n <= figures; ++n)
            if (auto old = assets::resolveName(*folders.earlierProgress, figureFile(n)); old && fs::is_regular_file(*old))
                fs::copy_file(*old, folder / old->filename(), fs::copy_options::skip_existing);
    for (int n = 1; n <= figures; ++n)
        if (!assets::resolveName(folder, figureFile(n)))
            shell::progress::writeFile(folder, figureFile(n), shell::progress::progressList({}));
    return lock;
}

}  // namespace game
