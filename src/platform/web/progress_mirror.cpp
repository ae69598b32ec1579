/*
 * Detects changes by comparing snapshots of a folder: maps from file name to the file's leading
 * bytes, taken at construction and at each changed() call.
 */
#include "platform/web/progress_mirror.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {
// a progress file is a few lines; a larger one is compared by its start
constexpr std::size_t compared = 64 * 1024;
}  // namespace

// read() uses folder_, so folder_ must stay declared before last_.
ProgressMirror::ProgressMirror(std::filesystem::path folder) : folder_(std::move(folder)), last_(read()) {}

std::map<std::string, std::string> ProgressMirror::read() const {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // With ec, a folder that can't be opened reads as empty instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        std::string bytes(compared, '\0');
        std::ifstream in(entry.path(), std::ios::binary);
        in.read(bytes.data(), std::streamsize(bytes.size()));
        // A 300-byte file leaves 300 bytes, an unopenable one an empty string.
        bytes.resize(std::size_t(in.gcount()));
        files[entry.path().filename().string()] = std::move(bytes);
    }
    return files;
}

bool ProgressMirror::changed() {
    auto now = read();
    if (now == last_) return false;
    last_ = std::move(now);
    return true;
}

}  // namespace platform
