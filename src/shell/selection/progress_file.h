#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// A player's progress file: plain single-byte text lines "1" or "0", one per
// game, found by its bare name in the game's folder whatever its letter case.
namespace shell::progress {

// The file's lines; a line ends at CR LF, LF or CR, and a last line without
// an end counts too. Every byte other than CR and LF belongs to a line.
std::vector<std::string> splitLines(std::string_view bytes);

// More than a progress file can sensibly hold: only this much of a file is
// read, so a huge file neither stalls the game nor fills its memory.
inline constexpr std::size_t readLimit = 64 * 1024;

// The lines of the named file, or nothing when it can't be opened or read.
// Of a file longer than readLimit the lines that end within it are read.
std::optional<std::vector<std::string>> readFile(const std::filesystem::path& dir, std::string_view name);

// One line per game (as many as the table of games has), then lines that
// are always "0".
inline constexpr int fileLines = 13;

// Whether line 1 … 13 of the list records its game as won: only a line that
// is exactly "1" does.
bool recordsWon(const std::vector<std::string>& list, int line);

// The thirteen lines the game saves: line n is "1" where won[n - 1] holds.
std::vector<std::string> progressList(const std::vector<bool>& won);

// The list as it is saved: every line ended by CR LF.
std::string fileBytes(const std::vector<std::string>& list);

// Saves the list under the name, replacing an existing file of that name in
// any letter case. The new content replaces the old at once (written to the
// temporary file ".NAME.tmp" beside it, then renamed over it), so an
// interrupted save leaves the old file or the new one, and at most that one
// temporary file, which the next save removes. The temporary file is always
// made anew, readable by its owner only, so whatever stood under its name (a
// link to another file too) is never written through; a new progress file
// keeps those rights, a replaced one the rights it had. A symbolic link under
// the name itself is followed on purpose: the file it leads to gets the new
// content. Where no temporary file can be written (a full disk, a folder that
// takes no new files) a writable file is rewritten in place without ever
// being emptied first. A file that is not writable is left alone. Throws
// runtime::Error "Datei NAME kann nicht erstellt werden" when the file can't
// be saved.
void writeFile(const std::filesystem::path& dir, std::string_view name, const std::vector<std::string>& list);

// Reads the whole file (not blocking on a pipe); its errno where it can't.
std::error_code readBytes(const std::filesystem::path& file, std::string& bytes);

// Adds a file of these bytes under the name, whole or not at all, through the
// same temporary file as a save, readable by its owner only. Never replaces
// anything: errc::file_exists where a file of that name in any letter case
// stands in the folder; the failure's errno where the file can't be added.
std::error_code addFile(const std::filesystem::path& dir, std::string_view name, std::string_view bytes);

}  // namespace shell::progress
