/*
 * Runs progress::writeFile, addFile and readFile on real files in a temporary folder, then checks
 * content, rights and the folder's listing, since a leftover temporary file shows only there. What
 * would outlast a test or end the test program, such as dropped root rights, a file size limit or
 * SIGKILL, is put on a forked child, and the parent reads the result from the wait status. Such a
 * child has to end by _exit or a signal and must not return into the test runner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "harness.h"
#include "player_fixture.h"
#include "runtime/error.h"
#include "shell/selection/progress_file.h"

using namespace testing_support;
namespace fs = std::filesystem;
namespace progress = shell::progress;

namespace PN_TEST_FILE {

const std::vector<std::string> wonTwo{"0", "1", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0"};
constexpr uid_t nobody = 65534;

// Hidden names are listed too, which is how a leftover .m1.dat.tmp is noticed. The order is
// unspecified, so a test that expects two entries has to compare them without order.
std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

fs::perms permsOf(const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; }

// File rights don't bind root, so as root the save runs in a child process
// as the user "nobody", who owns what the test gives to the player.
enum class Outcome { saved, refused, unexpected, cannotDropRights };

// Without root the save runs in this process, and an exception other than runtime::Error passes on
// to the test. With root the child's exit code carries the result: 0 saved, 1 refused, 2 another
// exception, 3 rights not dropped. Changes to the caller's variables are lost in the child; only
// the file system is shared.
Outcome saveAsOrdinaryUser(const std::function<void()>& save) {
    if (::geteuid() != 0) {
        try {
            save();
            return Outcome::saved;
        } catch (const runtime::Error&) {
            return Outcome::refused;
        }
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The user goes last: once setuid has given up root, the groups can no longer be changed.
        // Without setgroups the child would keep root's supplementary groups and might pass a
        // rights check through them. _exit skips the exit handlers and buffers copied from the
        // parent.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
        try {
            save();
            ::_exit(0);
        } catch (const runtime::Error&) {
            ::_exit(1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return Outcome::unexpected;
    switch (WEXITSTATUS(status)) {
        case 0: return Outcome::saved;
        case 1: return Outcome::refused;
        case 3: return Outcome::cannotDropRights;
        default: return Outcome::unexpected;
    }
}

void giveToPlayer(const fs::path& p) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(p.c_str(), nobody, nobody), 0);
    }
}

TEST(ProgressFile, SavedAsThirteenLinesEndedByCrLfAndNothingElseLeftBehind) {
    TempDir dir;
    // Sixteen lines with a bare LF: neither the surplus lines nor the old line ends may survive.
    // The rights set next, 0640, differ from the 0600 of a newly added file, so the last check
    // proves that they were carried over.
    dir.write("m3.dat", "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n");
    fs::permissions(dir.path() / "m3.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    progress::writeFile(dir.path(), "m3.dat", wonTwo);
    EXPECT_EQ(dir.read("m3.dat"), "0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_THAT(entries(dir.path()), testing::ElementsAre("m3.dat"));
    EXPECT_EQ(permsOf(dir.path() / "m3.dat"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ProgressFile, TheExistingFileIsWrittenWhateverItsLetterCase) {
    TempDir dir;
    dir.write("M3.Dat", "0\n");
    progress::writeFile(dir.path(), "m3.dat", wonTwo);
    // One entry proves that the name was matched without regard to case; an exact match would have
    // put a second file, m3.dat, beside this one.
    EXPECT_THAT(entries(dir.path()), testing::ElementsAre("M3.Dat"));
    EXPECT_EQ(dir.read("M3.Dat").size(), 39u);
}

TEST(ProgressFile, ALinkedFileGetsTheNewContentAndStaysLinked) {
    TempDir dir;
    fs::create_directory(dir.path() / "saves");
    dir.write("saves/m3.dat", "0\n");
    // The target is relative to the folder that holds the link. Renaming a new file onto m3.dat
    // itself would replace the link and leave the old two bytes in saves/m3.dat, and both checks
    // below would fail.
    fs::create_symlink("saves/m3.dat", dir.path() / "m3.dat");
    progress::writeFile(dir.path(), "m3.dat", wonTwo);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "m3.dat"));
    EXPECT_EQ(dir.read("saves/m3.dat").size(), 39u);
}

TEST(ProgressFile, ALinkThatLeadsNowhereIsReplacedNotFollowed) {
    TempDir dir;
    fs::create_symlink("elsewhere/m3.dat", dir.path() / "m3.dat");
    progress::writeFile(dir.path(), "m3.dat", wonTwo);
    EXPECT_FALSE(fs::is_symlink(dir.path() / "m3.dat"));
    EXPECT_EQ(dir.read("m3.dat").size(), 39u);
    EXPECT_FALSE(fs::exists(dir.path() / "elsewhere"));
}

// Whatever stands under the temporary file's name is removed, never written
// through: a file linked there keeps its content and its rights.
TEST(ProgressFile, WhatStandsAtTheTemporaryNameIsNeverWrittenThrough) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& tmp, const fs::path& other)> put;
    };
    const Case cases[] = {
        {"a hard link to another file", [](const fs::path& tmp, const fs::path& other) { fs::create_hard_link(other, tmp); }},
        {"a symbolic link to another file", [](const fs::path& tmp, const fs::path& other) { fs::create_symlink(other, tmp); }},
        {"a symbolic link to where no file is",
         [](const fs::path& tmp, const fs::path& other) { fs::create_symlink(other.parent_path() / "new", tmp); }},
        {"what a killed save left", [](const fs::path& tmp, const fs::path&) { std::ofstream(tmp) << "half"; }},
    };
    // 0604 here and 0640 below differ on purpose: rights set through the hard link or the symbolic
    // link would show on the other file.
    const fs::perms otherRights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    const fs::perms playerRights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir top;
        const fs::path folder = top.path() / "game";
        fs::create_directory(folder);
        top.write("other", "precious");
        fs::permissions(top.path() / "other", otherRights);
        top.write("game/m1.dat", "1\n");
        fs::permissions(folder / "m1.dat", playerRights);
        c.put(folder / ".m1.dat.tmp", top.path() / "other");

        progress::writeFile(folder, "m1.dat", wonTwo);
        EXPECT_EQ(top.read("game/m1.dat"), progress::fileBytes(wonTwo));
        EXPECT_EQ(permsOf(folder / "m1.dat"), playerRights);
        EXPECT_EQ(top.read("other"), "precious");
        EXPECT_EQ(permsOf(top.path() / "other"), otherRights);
        // symlink_status looks at the name itself, so even a link that leads nowhere would be
        // found here.
        EXPECT_FALSE(fs::exists(fs::symlink_status(top.path() / "new")));
        EXPECT_THAT(entries(folder), testing::ElementsAre("m1.dat"));
    }
}

// A save under way holds its temporary file: another save of the same file
// does without it and never removes it from under the first.
TEST(ProgressFile, TheTemporaryFileOfASaveUnderWayIsLeftAlone) {
    TempDir dir;
    dir.write("m1.dat", "1\n");
    dir.write(".m1.dat.tmp", "half");
    // An flock belongs to the open file description, so it also stands against a descriptor that
    // writeFile opens in this same process, and no second process is needed. It holds until the
    // close, which therefore comes after the checks.
    const int held = ::open((dir.path() / ".m1.dat.tmp").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    progress::writeFile(dir.path(), "m1.dat", wonTwo);
    EXPECT_EQ(dir.read("m1.dat"), progress::fileBytes(wonTwo));
    EXPECT_EQ(dir.read(".m1.dat.tmp"), "half");
    ::close(held);
}

// An added file is whole and its owner's alone, and never replaces one
// that stands there in any letter case.
TEST(ProgressFile, AnAddedFileNeverReplacesOne) {
    TempDir dir;
    dir.write("M4.DAT", "mine");
    // The clash is found although the case differs, and it comes back as an error code, whereas
    // writeFile throws when it refuses.
    EXPECT_EQ(progress::addFile(dir.path(), "m4.dat", "new"), std::errc::file_exists);
    EXPECT_EQ(dir.read("M4.DAT"), "mine");
    EXPECT_EQ(progress::addFile(dir.path(), "m5.dat", "new"), std::error_code());
    EXPECT_EQ(dir.read("m5.dat"), "new");
    EXPECT_EQ(permsOf(dir.path() / "m5.dat"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(entries(dir.path()), testing::UnorderedElementsAre("M4.DAT", "m5.dat"));
    EXPECT_EQ(progress::addFile(dir.path() / "gone", "m5.dat", "new"), std::errc::no_such_file_or_directory);
}

TEST(ProgressFile, AFolderInPlaceOfTheFileCantBeSaved) {
    TempDir dir;
    fs::create_directory(dir.path() / "m3.dat");
    try {
        progress::writeFile(dir.path(), "m3.dat", wonTwo);
        FAIL() << "saved over a folder";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "Datei m3.dat kann nicht erstellt werden");
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "m3.dat"));
    EXPECT_THAT(entries(dir.path()), testing::ElementsAre("m3.dat"));
}

// A folder that takes no new files still lets a writable file be
// overwritten; a file marked read-only is never changed.
TEST(ProgressFile, RightsOfTheFolderAndTheFile) {
    struct Case {
        const char* what;
        bool folderWritable;
        std::optional<fs::perms> file;  // none: there is no file yet
        bool saved;
    };
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    const fs::perms ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms roFolder = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    // A rename asks only for write permission on the folder, so a read-only file in a writable
    // folder has to be refused because of the file's own rights. In a read-only folder no
    // temporary file can be made, so a writable file has to be overwritten in place.
    const Case cases[] = {
        {"both writable", true, rw, true},
        {"no file yet", true, std::nullopt, true},
        {"read-only file", true, ro, false},
        {"read-only folder, writable file", false, rw, true},
        {"read-only folder, no file yet", false, std::nullopt, false},
        {"read-only folder and file", false, ro, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir top;
        const fs::path folder = top.path() / "game";
        fs::create_directory(folder);
        const std::string old = "1\n1\n";
        if (c.file) {
            std::ofstream(folder / "m5.dat", std::ios::binary) << old;
            giveToPlayer(folder / "m5.dat");
            fs::permissions(folder / "m5.dat", *c.file);
        }
        giveToPlayer(folder);
        if (!c.folderWritable) fs::permissions(folder, roFolder);

        const Outcome outcome = saveAsOrdinaryUser([&] { progress::writeFile(folder, "m5.dat", wonTwo); });
        if (outcome == Outcome::cannotDropRights) GTEST_SKIP() << "running as root and unable to become the user nobody";
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);

        ASSERT_NE(outcome, Outcome::unexpected);
        EXPECT_EQ(outcome == Outcome::saved, c.saved);
        // Where no file exists the stream fails to open and yields nothing, so now is empty. That
        // is the value expected below when a save is refused and there was no old file to keep.
        std::ifstream in(folder / "m5.dat", std::ios::binary);
        const std::string now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(now, c.saved ? progress::fileBytes(wonTwo) : c.file ? old : "");
        EXPECT_EQ(entries(folder).size(), c.file || c.saved ? 1u : 0u) << "a temporary file was left behind";
        if (c.file) {
            EXPECT_EQ(permsOf(folder / "m5.dat"), *c.file);
        } else if (c.saved) {
            EXPECT_EQ(permsOf(folder / "m5.dat"), fs::perms::owner_read | fs::perms::owner_write) << "a new file is its owner's alone";
        }
    }
}

// Only the head of a huge file is read: the lines that end within the read
// limit count, a line the limit cuts through is not taken for a whole one.
TEST(ProgressFile, AHugeFileIsReadOnlyAsFarAsAProgressFileGoes) {
    struct Case {
        const char* what;
        std::string head;
        std::uintmax_t size;  // the rest is a sparse run of NUL bytes
        std::vector<std::string> firstFive;
    };
    const std::size_t limit = progress::readLimit;
    // The second head fills the limit exactly: limit - 2 times x, an LF and a 1. NUL bytes follow,
    // so no line end for the 1 lies within the limit and only the line of x is expected.
    const Case cases[] = {
        {"a gibibyte after five lines", "1\r\n0\r\n1\r\n1\r\n0\r\n", std::uintmax_t(1) << 30, {"1", "0", "1", "1", "0"}},
        {"a '1' cut by the limit", std::string(limit - 2, 'x') + "\n1", 4 * limit, {std::string(limit - 2, 'x')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("m2.dat", c.head);
        fs::resize_file(dir.path() / "m2.dat", c.size);
        const auto lines = progress::readFile(dir.path(), "m2.dat");
        ASSERT_TRUE(lines.has_value());
        std::size_t held = 0;
        for (const std::string& line : *lines) held += line.size();
        EXPECT_LE(held, limit);
        // The second case gives fewer than five lines, so the end of the range is clamped;
        // comparing whole vectors also catches a line too many.
        EXPECT_EQ(std::vector<std::string>(lines->begin(), lines->begin() + std::ptrdiff_t(std::min<std::size_t>(5, lines->size()))),
                  c.firstFive);
    }
}

// Saves in a child process, over and over, until the child is killed.
pid_t saveForever(const fs::path& dir, const std::vector<std::vector<std::string>>& contents) {
    // Only the parent returns, and it has to kill and reap the child. The child leaves the loop by
    // itself only through _exit(2) after an exception, so WIFSIGNALED tells the caller that it was
    // still saving when killed.
    const pid_t child = ::fork();
    if (child == 0) {
        for (std::size_t n = 0;; ++n) {
            try {
                progress::writeFile(dir, "m1.dat", contents[n % contents.size()]);
            } catch (...) {
                ::_exit(2);
            }
        }
    }
    return child;
}

std::vector<std::string> hiddenFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const std::string& name : entries(dir))
        if (name.starts_with(".")) names.push_back(name);
    return names;
}

// Kills at random moments of saving: the file is always the one content or
// the other, and a temporary file left by a kill is taken over by the next
// save instead of piling up.
TEST(ProgressFile, KillsDuringSavesLeaveAWholeFileAndNoPileOfTemporaryFiles) {
    TempDir dir;
    const std::vector<std::string> other{"1", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    const std::set<std::string> whole{progress::fileBytes(wonTwo), progress::fileBytes(other)};
    progress::writeFile(dir.path(), "m1.dat", wonTwo);
    // The fixed seed gives the same waits on each run, from 2000 to 2000 + 7999 = 9999
    // microseconds. Where in a save the kill falls still depends on the machine's speed.
    std::mt19937 random(20);
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t child = saveForever(dir.path(), {other, wonTwo});
        ::usleep(useconds_t(2000 + random() % 8000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
        EXPECT_EQ(whole.count(dir.read("m1.dat")), 1u) << "torn after kill " << kill << ": " << dir.read("m1.dat");
        EXPECT_LE(hiddenFiles(dir.path()).size(), 1u) << "after kill " << kill;
    }
    // One undisturbed save has to clear what the last kill may have left, so the hidden file
    // tolerated in the loop is no longer accepted.
    progress::writeFile(dir.path(), "m1.dat", wonTwo);
    EXPECT_THAT(entries(dir.path()), testing::ElementsAre("m1.dat"));
}

// A disk too full for a temporary file (here: a file size limit, which
// refuses the same writes) leaves the old file as it was, whatever its
// length, never a half-written or emptied one.
TEST(ProgressFile, WhenNoTemporaryFileCanBeWrittenTheOldFileIsKept) {
    // One old file is as long as a new one, 39 bytes, the other has only 2. Overwriting in place
    // would stop at the 30 byte limit and spoil either of them.
    for (const std::string& old : {std::string("1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"), std::string("1\n")}) {
        SCOPED_TRACE(old);
        TempDir dir;
        dir.write("m1.dat", old);
        const pid_t child = ::fork();
        // The limit goes on a child because it would otherwise hold for the rest of the test
        // program, and an ordinary process can't raise a lowered hard limit again. SIGXFSZ would
        // end the process by default; ignored, it lets the write fail with an error that the save
        // can report.
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            // 30 bytes are fewer than the 39 needed but more than none, so part of the content
            // still fits before writing fails.
            const rlimit small{30, 30};
            ::setrlimit(RLIMIT_FSIZE, &small);
            try {
                progress::writeFile(dir.path(), "m1.dat", wonTwo);
                ::_exit(0);
            } catch (const runtime::Error&) {
                ::_exit(1);
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << "the save did not report its failure";
        EXPECT_EQ(dir.read("m1.dat"), old);
        EXPECT_THAT(entries(dir.path()), testing::ElementsAre("m1.dat"));
    }
}

}  // namespace PN_TEST_FILE
