#include "shell/selection/progress_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "assets/names.h"
#include "runtime/error.h"

namespace shell::progress {
namespace fs = std::filesystem;

namespace {

// Closes the descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closes now; false when closing reports a failed write.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool isRegularFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool readAll(int fd, std::string& out) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.append(buffer, std::size_t(n));
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

bool writeAndSync(Fd& fd, std::string_view bytes) { return writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.close(); }

// Makes a finished rename survive a power cut.
void syncFolder(const fs::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.ok()) ::fsync(fd.get());
}

// A new file of a name no one else uses, beside the target.
Fd createTemporaryBeside(const fs::path& target, fs::path& tmp) {
    const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = target.parent_path() / (stem + std::to_string(attempt) + ".tmp");
        Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.ok() || errno != EEXIST) return fd;
    }
    return Fd(-1);
}

bool replaceAtomically(const fs::path& target, std::string_view bytes) {
    fs::path tmp;
    Fd fd = createTemporaryBeside(target, tmp);
    if (!fd.ok()) return false;
    // the new file keeps the rights the player's file had
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);
    if (!writeAndSync(fd, bytes) || ::rename(tmp.c_str(), target.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

bool overwriteInPlace(const fs::path& target, std::string_view bytes) {
    Fd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.ok() || !isRegularFile(fd.get())) return false;
    return ::ftruncate(fd.get(), 0) == 0 && writeAndSync(fd, bytes);
}

}  // namespace

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(bytes.substr(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

std::optional<std::vector<std::string>> readFile(const fs::path& dir, std::string_view name) {
    const auto path = assets::resolveName(dir, name);
    if (!path) return std::nullopt;
    // not blocking: a pipe of that name must not stop the game
    Fd fd(::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    std::string bytes;
    if (!fd.ok() || !isRegularFile(fd.get()) || !readAll(fd.get(), bytes)) return std::nullopt;
    return splitLines(bytes);
}

bool recordsWon(const std::vector<std::string>& list, int line) {
    return line >= 1 && line <= gameLines && list.size() >= std::size_t(line) && list[std::size_t(line - 1)] == "1";
}

std::vector<std::string> progressList(const std::vector<bool>& won) {
    std::vector<std::string> list(std::size_t(fileLines), "0");
    for (std::size_t n = 0; n < won.size() && n < std::size_t(gameLines); ++n)
        if (won[n]) list[n] = "1";
    return list;
}

std::string fileBytes(const std::vector<std::string>& list) {
    std::string bytes;
    for (const std::string& line : list) bytes += line + "\r\n";
    return bytes;
}

void writeFile(const fs::path& dir, std::string_view name, const std::vector<std::string>& list) {
    const std::string text = runtime::cannotCreateText(std::string(name));
    if (!assets::isBareName(name)) throw runtime::Error(text);
    fs::path target = assets::resolveName(dir, name).value_or(dir / fs::path(std::string(name)));
    std::error_code ec;
    // a link to a player's file stays a link: the file gets the new content;
    // a link that leads nowhere is replaced, never followed to create a file
    if (fs::is_symlink(target, ec) && fs::is_regular_file(target, ec)) target = fs::canonical(target, ec);
    // a player's file marked read-only is left as it is
    if (fs::exists(target, ec) && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        throw runtime::Error(text);
    const std::string bytes = fileBytes(list);
    if (!replaceAtomically(target, bytes) && !overwriteInPlace(target, bytes)) throw runtime::Error(text);
}

}  // namespace shell::progress
