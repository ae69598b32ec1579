#include "shell/selection/progress_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// Reads up to `limit` bytes; `cut` tells whether the file holds more.
bool readHead(int fd, std::size_t limit, std::string& out, bool& cut) {
    char buffer[4096];
    cut = false;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        const std::size_t room = limit - out.size();
        out.append(buffer, std::min(room, std::size_t(n)));
        if (std::size_t(n) > room) {
            cut = true;
            return true;
        }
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

// Makes a finished rename survive a power cut.
void syncFolder(const fs::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.ok()) ::fsync(fd.get());
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::error_code lastError() { return {errno, std::generic_category()}; }

// Clears the temporary file's name: a file a killed save left there, or
// whatever else stands there (a link to another file must never be written
// through). False, with errno set, when it can't be cleared; EBUSY when
// another save holds the file there.
bool clearTemporary(const fs::path& tmp) {
    struct stat named {};
    if (::lstat(tmp.c_str(), &named) != 0) return errno == ENOENT;
    // a file there is only opened to see whether a save holds it, never written
    const Fd held(S_ISREG(named.st_mode) ? ::open(tmp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1);
    if (held.ok() && ::flock(held.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        errno = EBUSY;
        return false;
    }
    return ::unlink(tmp.c_str()) == 0 || errno == ENOENT;
}

// Every save of a file goes through the one temporary file beside it, made
// anew for each save (never an existing file, never through a link) and
// locked until it is renamed into place: a save killed halfway leaves this
// one file behind, and the next save removes it. Nothing, with errno set,
// when it can't be made or another save of the same file is under way.
Fd openTemporaryBeside(const fs::path& target, fs::path& tmp) {
    tmp = target.parent_path() / ("." + target.filename().string() + ".tmp");
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!clearTemporary(tmp)) return Fd(-1);
        Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.ok()) {
            if (errno == EEXIST) continue;  // another save made it in the meantime
            return Fd(-1);
        }
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            errno = EBUSY;
            return Fd(-1);
        }
        // another save may have cleared the name before the lock was taken
        struct stat opened {}, named {};
        if (::fstat(fd.get(), &opened) != 0) return Fd(-1);
        if (::lstat(tmp.c_str(), &named) != 0 || !sameFile(opened, named)) continue;
        return fd;
    }
    errno = EBUSY;
    return Fd(-1);
}

// Writes the bytes to the locked temporary file and renames it over the
// target while still holding it; unless `replace`, only where no file of the
// name stands in the folder. On failure nothing is left and errno is set.
bool renameIntoPlace(const Fd& fd, const fs::path& tmp, const fs::path& target, std::string_view bytes, bool replace) {
    bool placed = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (placed && !replace && assets::resolveName(target.parent_path(), target.filename().string())) {
        errno = EEXIST;
        placed = false;
    }
    placed = placed && ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!placed) {
        const int error = errno;
        ::unlink(tmp.c_str());
        errno = error;
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

bool replaceAtomically(const fs::path& target, std::string_view bytes) {
    fs::path tmp;
    Fd fd = openTemporaryBeside(target, tmp);
    if (!fd.ok()) return false;
    // the new file keeps the rights the player's file had
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);
    return renameIntoPlace(fd, tmp, target, bytes, true);
}

bool writeAt(int fd, std::string_view bytes, off_t at, std::size_t& written) {
    ssize_t n;
    do n = ::pwrite(fd, bytes.data(), bytes.size(), at);
    while (n < 0 && errno == EINTR);
    written = n > 0 ? std::size_t(n) : 0;
    return n == ssize_t(bytes.size());
}

// Where no temporary file can be written (a full disk, a folder that takes no
// new files) the file is rewritten in place, but never emptied first: the new
// lines go over the old ones in one write, which a kill can't split; a write
// that falls short puts the old bytes back; the file is cut to its new length
// only once the new lines are on the disk.
bool overwriteInPlace(const fs::path& target, std::string_view bytes) {
    Fd fd(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (!fd.ok() || !isRegularFile(fd.get()) || ::fstat(fd.get(), &st) != 0) return false;
    std::string old(std::min<std::size_t>(bytes.size(), std::size_t(st.st_size)), '\0');
    if (!old.empty() && ::pread(fd.get(), old.data(), old.size(), 0) != ssize_t(old.size())) return false;
    std::size_t written = 0;
    if (!writeAt(fd.get(), bytes, 0, written)) {
        if (written > 0) {
            std::size_t restored = 0;
            writeAt(fd.get(), std::string_view(old).substr(0, std::min(written, old.size())), 0, restored);
            if (::ftruncate(fd.get(), st.st_size) != 0) return false;
            ::fsync(fd.get());
        }
        return false;
    }
    if (::fsync(fd.get()) != 0) return false;
    if (std::size_t(st.st_size) > bytes.size() && (::ftruncate(fd.get(), off_t(bytes.size())) != 0 || ::fsync(fd.get()) != 0))
        return false;
    return fd.close();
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
    bool cut = false;
    if (!fd.ok() || !isRegularFile(fd.get()) || !readHead(fd.get(), readLimit, bytes, cut)) return std::nullopt;
    auto lines = splitLines(bytes);
    // a line the limit cut through is not known whole
    if (cut && !lines.empty() && bytes.back() != '\r' && bytes.back() != '\n') lines.pop_back();
    return lines;
}

std::error_code readBytes(const fs::path& file, std::string& bytes) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    bool cut = false;
    if (!fd.ok() || !readHead(fd.get(), std::string::npos, bytes, cut)) return lastError();
    return {};
}

bool recordsWon(const std::vector<std::string>& list, int line) {
    return line >= 1 && line <= fileLines && list.size() >= std::size_t(line) && list[std::size_t(line - 1)] == "1";
}

std::vector<std::string> progressList(const std::vector<bool>& won) {
    std::vector<std::string> list(std::size_t(fileLines), "0");
    for (std::size_t n = 0; n < won.size() && n < std::size_t(fileLines); ++n)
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

std::error_code addFile(const fs::path& dir, std::string_view name, std::string_view bytes) {
    if (!assets::isBareName(name)) return std::make_error_code(std::errc::invalid_argument);
    const fs::path target = dir / fs::path(std::string(name));
    fs::path tmp;
    Fd fd = openTemporaryBeside(target, tmp);
    if (!fd.ok() || !renameIntoPlace(fd, tmp, target, bytes, false)) return lastError();
    return {};
}

}  // namespace shell::progress
