#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace platform {

// Notices when the files of the progress folder change, so that they can be
// written through to the browser's storage.
class ProgressMirror {
public:
    explicit ProgressMirror(std::filesystem::path folder);
    // True once after the folder's files (names or contents) changed.
    bool changed();

private:
    std::map<std::string, std::string> read() const;

    std::filesystem::path folder_;
    std::map<std::string, std::string> last_;
};

}  // namespace platform
