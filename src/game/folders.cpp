/*
 * Decides where the game reads its files and keeps its progress, then makes the progress folder
 * ready. chooseFolders only looks and picks; takeProgressFolder acts on its result: it makes the
 * folder, takes the lock, moves earlier progress over and adds fresh files, in that order. The
 * lock comes before the last two steps, so a start refused by a running game changes no progress
 * file. Trouble with making or filling the folder is noted on a stream and doesn't stop the start.
 */
#include "game/folders.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "assets/file_names.h"
#include "assets/names.h"
#include "game/earlier_progress.h"
#include "game/file_system_texts.h"
#include "shell/selection/progress_file.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// the seven figures' files, as the selection names them
const std::array<std::string, 7> figureFiles{"m1.dat", "m2.dat", "m3.dat", "m4.dat", "m5.dat", "m6.dat", "m7.dat"};

constexpr const char* playsWithoutSaving =
    "Pummelnest startet trotzdem, speichert aber nichts und kann einen zweiten Start nicht verhindern.";
constexpr const char* playsWithoutFreshFiles = "Pummelnest startet trotzdem; was nicht gespeichert werden kann, meldet es beim Speichern.";

// Makes the folder and the folders above it that are missing, each readable
// by its owner only, as the XDG base directory rules ask; a folder that
// exists keeps its rights.
std::error_code makePrivateFolders(const fs::path& folder) {
    std::vector<fs::path> missing;
    // Climbs towards the root until a folder exists. With only /home/a there,
    // /home/a/.local/share/pummelnest collects pummelnest, share and .local, in that order.
    for (fs::path p = folder;; p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0) {
            // Something other than a folder stands in the way; reasonText has a sentence of its
            // own for this code.
            if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::file_exists);
            break;
        }
        // Saved at once, since the path operations that follow may change errno.
        const int error = errno;
        // The root and the empty path are their own parents; without this test the climb would not
        // end there.
        if (error != ENOENT || p == p.parent_path()) return {error, std::generic_category()};
        missing.push_back(p);
    }
    // The deepest folder was collected first, so going backwards makes each parent before its
    // child. EEXIST is accepted, as another program may have made the folder since the check.
    for (auto p = missing.rbegin(); p != missing.rend(); ++p)
        if (::mkdir(p->c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    return {};
}

}  // namespace

fs::path workingFolder() {
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    return ec ? fs::path() : here;
}

bool holdsGameFiles(const fs::path& dir) {
    // the intro speaks these two first, so every start needs them
    return assets::resolveName(dir, assets::sounds::marnolux).has_value() &&
           assets::resolveName(dir, assets::sounds::daspummelnest).has_value();
}

std::optional<fs::path> perUserFolder(const StartPlace& place) {
    // An empty value isn't absolute either, so it leads on to HOME just as an unset one does.
    if (auto xdg = place.env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) return fs::path(*xdg) / "pummelnest";
    if (auto home = place.env("HOME"); home && fs::path(*home).is_absolute())
        return fs::path(*home) / ".local" / "share" / "pummelnest";
    return std::nullopt;
}

Folders chooseFolders(const StartPlace& place) {
    // Files and progress share this folder and perUser is false, so takeProgressFolder will only
    // lock it: nothing is made, moved or filled.
    if (!place.workingDir.empty() && holdsGameFiles(place.workingDir)) return {place.workingDir, place.workingDir, false, std::nullopt};
    const bool besideProgram = holdsGameFiles(place.programDir);
    if (!besideProgram && !holdsGameFiles(place.installedFiles))
        throw std::runtime_error("Die Bilder und Töne des Spiels fehlen in " + place.installedFiles.string() + ".");
    const auto progress = perUserFolder(place);
    if (!progress) throw std::runtime_error("Weder XDG_DATA_HOME noch HOME ist gesetzt.");
    // a build folder beside the program may hold progress of the days before
    // the per-user folder; an installation never does
    if (besideProgram) return {place.programDir, *progress, true, place.programDir};
    return {place.installedFiles, *progress, true, std::nullopt};
}

std::optional<InstanceLock> takeProgressFolder(const Folders& folders, std::ostream& notes) {
    if (!folders.perUser) return InstanceLock::take(folders.progress);
    const fs::path& folder = folders.progress;
    if (const std::error_code ec = makePrivateFolders(folder)) {
        notes << "pummelnest: " << folderNotMadeText(folder, ec) << ' ' << playsWithoutSaving << '\n';
        return InstanceLock::take(folder);  // holds nothing: there is no folder to hold
    }
    auto lock = InstanceLock::take(folder);
    if (!lock) return lock;
    // Without an earlier folder the move counts as done. So done is false only where
    // earlierProgress is set, and the code below relies on that when it dereferences it.
    const EarlierProgressMove move =
        folders.earlierProgress ? moveEarlierProgress(*folders.earlierProgress, folder, figureFiles) : EarlierProgressMove{true, {}};
    if (!move.done)
        notes << "pummelnest: " << move.problem << " Pummelnest startet trotzdem und übernimmt die Fortschritte aus "
              << folders.earlierProgress->string() << " bei einem späteren Start.\n";
    std::error_code failed;
    for (const std::string& name : figureFiles) {
        // A figure whose earlier file still waits gets no fresh one: the next move skips names the
        // folder already holds, so a fresh m3.dat would keep the old m3.dat from being copied.
        if (assets::resolveName(folder, name) || (!move.done && earlierFile(*folders.earlierProgress, name))) continue;
        const std::error_code ec = shell::progress::addFile(folder, name, shell::progress::fileBytes(shell::progress::progressList({})));
        // The first failure is kept for a single note, and the other figures are still tried.
        if (ec && ec != std::errc::file_exists && !failed) failed = ec;
    }
    if (failed) notes << "pummelnest: " << folderNotWritableText(folder, failed) << ' ' << playsWithoutFreshFiles << '\n';
    return lock;
}

}  // namespace game
