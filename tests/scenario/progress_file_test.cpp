#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "harness.h"
#include "player_fixture.h"
#include "runtime/error.h"
#include "shell/selection/progress_file.h"

using namespace testing_support;
namespace fs = std::filesystem;
namespace progress = shell::progress;

namespace {

const std::vector<std::string> wonTwo{"0", "1", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0"};
constexpr uid_t nobody = 65534;

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

fs::perms permsOf(const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; }

// File rights don't bind root, so as root the save runs in a child process
// as the user "nobody", who owns what the test gives to the player.
enum class Outcome { saved, refused, unexpected, cannotDropRights };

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

}  // namespace

TEST(ProgressFile, SavedAsThirteenLinesEndedByCrLfAndNothingElseLeftBehind) {
    TempDir dir;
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
    EXPECT_THAT(entries(dir.path()), testing::ElementsAre("M3.Dat"));
    EXPECT_EQ(dir.read("M3.Dat").size(), 39u);
}

TEST(ProgressFile, ALinkedFileGetsTheNewContentAndStaysLinked) {
    TempDir dir;
    fs::create_directory(dir.path() / "saves");
    dir.write("saves/m3.dat", "0\n");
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
        std::ifstream in(folder / "m5.dat", std::ios::binary);
        const std::string now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(now, c.saved ? progress::fileBytes(wonTwo) : c.file ? old : "");
        EXPECT_EQ(entries(folder).size(), c.file || c.saved ? 1u : 0u) << "a temporary file was left behind";
        if (c.file) {
            EXPECT_EQ(permsOf(folder / "m5.dat"), *c.file);
        }
    }
}
