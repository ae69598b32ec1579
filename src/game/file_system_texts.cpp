/*
 * Turns error codes and exceptions into German sentences for the player's family. reasonText gives
 * the cause, progressFolderAdvice the remedy, and the functions for folders join both with the
 * path. The two switches compare plain errno numbers.
 */
#include "game/file_system_texts.h"

#include <cerrno>

namespace game {

namespace fs = std::filesystem;

std::string reasonText(std::error_code ec, Access access) {
    // Only these two categories carry errno numbers here. A value of 1 from another category would
    // otherwise be read as EPERM and blamed on missing rights.
    if (ec.category() != std::generic_category() && ec.category() != std::system_category())
        return "Fehler " + std::to_string(ec.value());
    switch (ec.value()) {
        case EACCES:
        case EPERM:
            // The kind of access changes only this wording; the other reasons are the same for
            // reading and writing.
            return access == Access::write  ? "keine Schreibrechte"
                   : access == Access::read ? "keine Leserechte"
                                            : "keine Zugriffsrechte";
        case ENOSPC: return "kein Platz mehr auf dem Datenträger";
        case EDQUOT: return "der Speicherplatz des Kontos ist aufgebraucht";
        case EFBIG: return "die Datei wird zu groß";
        case EROFS: return "der Datenträger ist schreibgeschützt";
        case ENOENT: return "ein Ordner auf dem Weg dorthin fehlt";
        case ENOTDIR: return "auf dem Weg dorthin steht eine Datei, wo ein Ordner sein müsste";
        case EEXIST: return "dort steht schon eine Datei, wo der Ordner sein müsste";
        case EISDIR: return "dort steht ein Ordner, wo eine Datei sein müsste";
        case ELOOP: return "die symbolischen Verknüpfungen auf dem Weg dorthin führen im Kreis";
        case ENAMETOOLONG: return "der Name ist zu lang";
        case EIO: return "der Datenträger meldet einen Lese- oder Schreibfehler";
        case EMFILE:
        case ENFILE: return "zu viele Dateien sind gerade offen";
        case EBUSY: return "die Datei ist gerade in Gebrauch";
        // The number is kept so that an unlisted cause can still be looked up.
        default: return "Fehler Nummer " + std::to_string(ec.value());
    }
}

namespace {

// What a parent can do when the progress can't be kept in its folder.
std::string progressFolderAdvice(std::error_code ec) {
    // Causes with the same remedy share a text: a full disk, a used-up quota and a file that is
    // too large all call for more space. Whatever isn't listed gets the general advice to choose
    // another folder.
    switch (ec.value()) {
        case EACCES:
        case EPERM:
            return "Gib dem Konto Schreibrechte für den Ordner oder setze XDG_DATA_HOME auf einen anderen Ordner.";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "Schaffe Platz auf dem Datenträger, etwa durch Löschen nicht mehr gebrauchter Dateien.";
        case EROFS: return "Setze XDG_DATA_HOME auf einen Ordner auf einem beschreibbaren Datenträger.";
        case ENOTDIR:
        case EEXIST: return "Benenne die Datei um, die dort steht, oder setze XDG_DATA_HOME auf einen anderen Ordner.";
        default: return "Setze XDG_DATA_HOME auf einen anderen Ordner, in dem das Konto schreiben darf.";
    }
}

}  // namespace

// Making a folder needs write rights in its parent, hence Access::write. For EROFS the text says
// that the folder can't be made, that the disk is write-protected, and that XDG_DATA_HOME should
// point to a writable one.
std::string folderNotMadeText(const fs::path& folder, std::error_code ec) {
    return "Der Ordner " + folder.string() + " kann nicht angelegt werden: " + reasonText(ec, Access::write) + ". " +
           progressFolderAdvice(ec);
}

std::string folderNotWritableText(const fs::path& folder, std::error_code ec) {
    return "Im Ordner " + folder.string() + " kann nichts gespeichert werden: " + reasonText(ec, Access::write) + ". " +
           progressFolderAdvice(ec);
}

// No advice follows, as progressFolderAdvice is about finding a place to write, which doesn't help
// with a file that can't be read.
std::string fileNotReadText(const fs::path& file, std::error_code ec) {
    return "Die Datei " + file.string() + " kann nicht gelesen werden: " + reasonText(ec, Access::read) + ".";
}

std::string startFailureText(const std::exception& e) {
    // filesystem_error derives from system_error, so it has to be tested first; the other way
    // round its path would be lost.
    if (const auto* failed = dynamic_cast<const fs::filesystem_error*>(&e)) {
        const std::string reason = reasonText(failed->code(), Access::any);
        // A filesystem_error can be thrown without a path, and then the sentence names no place.
        if (failed->path1().empty()) return "Ein Zugriff auf Dateien ist fehlgeschlagen: " + reason + ".";
        return "Auf " + failed->path1().string() + " kann nicht zugegriffen werden: " + reason + ".";
    }
    if (const auto* failed = dynamic_cast<const std::system_error*>(&e))
        return "Ein Aufruf des Systems ist fehlgeschlagen: " + reasonText(failed->code(), Access::any) + ".";
    // Errors that already carry a finished sentence, such as those chooseFolders throws, pass
    // through unchanged.
    return e.what();
}

}  // namespace game
