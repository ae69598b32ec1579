#pragma once
#include <filesystem>
#include <optional>

namespace game {

// Holds the progress folder for this program while it runs, so that a second
// start on the same folder can't open a second game or save over the first
// one's progress. The hold ends with the program, however it ends.
class InstanceLock {
public:
    // Nothing when another running game holds the folder.
    static std::optional<InstanceLock> take(const std::filesystem::path& folder);

    InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InstanceLock& operator=(InstanceLock&&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace game
