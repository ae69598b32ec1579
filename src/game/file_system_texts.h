#pragma once
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

// What went wrong with a file or a folder, in the game's own language, for
// the parent who reads it: what failed, where, why, and what to do.
namespace game {

enum class Access { read, write, any };

// A short reason for a failed file operation, "keine Schreibrechte".
std::string reasonText(std::error_code ec, Access access);

// "Der Ordner F kann nicht angelegt werden: REASON. ADVICE"
std::string folderNotMadeText(const std::filesystem::path& folder, std::error_code ec);
// "Im Ordner F kann nichts gespeichert werden: REASON. ADVICE"
std::string folderNotWritableText(const std::filesystem::path& folder, std::error_code ec);
// "Die Datei F kann nicht gelesen werden: REASON."
std::string fileNotReadText(const std::filesystem::path& file, std::error_code ec);

// The text for an error that stops the start: a file-system error in
// German with the file or folder it concerns, any other its own text.
std::string startFailureText(const std::exception& e);

}  // namespace game
