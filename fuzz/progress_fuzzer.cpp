// libFuzzer target: any file under a player's name is read without a crash,
// in bounded memory, by the reading rules (a line counts as won only when it
// is exactly "1"), and what the game saves reads back as saved.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/selection/progress_file.h"
#include "temp_dir.h"

namespace progress = shell::progress;

namespace {

// removed again when the fuzzer ends its runs
const std::filesystem::path& folder() {
    static const testing_support::TempDir dir;
    return dir.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(folder() / "m1.dat", std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    const auto lines = progress::readFile(folder(), "m1.dat");
    if (!lines) __builtin_trap();
    std::size_t held = 0;
    std::vector<bool> won;
    for (const std::string& line : *lines) {
        held += line.size();
        if (line.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    }
    if (held > progress::readLimit) __builtin_trap();
    for (int line = 1; line <= progress::fileLines; ++line) {
        const bool exactlyOne = lines->size() >= std::size_t(line) && (*lines)[std::size_t(line - 1)] == "1";
        if (progress::recordsWon(*lines, line) != exactlyOne) __builtin_trap();
        won.push_back(exactlyOne);
    }
    const auto saved = progress::progressList(won);
    if (progress::splitLines(progress::fileBytes(saved)) != saved || progress::fileBytes(saved).size() != 39) __builtin_trap();
    return 0;
}
