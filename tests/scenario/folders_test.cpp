#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "game/folders.h"
#include "game/single_instance.h"
#include "harness.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

const std::string fresh = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

// A machine with a working folder, a build's game folder, an installation
// and a home, each empty until the test fills it.
struct Machine {
    TempDir root;
    std::map<std::string, std::string> vars{{"HOME", (root.path() / "home").string()}};

    fs::path dir(const std::string& name) const {
        fs::create_directories(root.path() / name);
        return root.path() / name;
    }
    void putGameFiles(const std::string& name) const {
        for (const char* f : {"marnolux.wav", "daspummelnest.wav", "wiese.bmp"}) put(dir(name) / f, "x");
    }
    game::StartPlace place() const {
        return {dir("work"), dir("build/game"), dir("prefix/share/pummelnest"), [this](const char* n) -> std::optional<std::string> {
                    if (auto it = vars.find(n); it != vars.end()) return it->second;
                    return std::nullopt;
                }};
    }
    fs::path userFolder() const { return root.path() / "home/.local/share/pummelnest"; }
};

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Folders, StartedInAFolderWithTheFilesEverythingStaysThere) {
    Machine m;
    m.putGameFiles("work");
    m.putGameFiles("build/game");
    const game::Folders f = game::chooseFolders(m.place());
    EXPECT_EQ(f.files, m.dir("work"));
    EXPECT_EQ(f.progress, m.dir("work"));
    EXPECT_TRUE(game::takeProgressFolder(f));
    EXPECT_FALSE(fs::exists(m.userFolder()));
    EXPECT_FALSE(fs::exists(m.dir("work") / "m1.dat"));
}

TEST(Folders, FilesComeFromBesideTheProgramBeforeTheInstallation) {
    Machine m;
    m.putGameFiles("build/game");
    m.putGameFiles("prefix/share/pummelnest");
    EXPECT_EQ(game::chooseFolders(m.place()).files, m.dir("build/game"));
    fs::remove_all(m.dir("build/game"));
    EXPECT_EQ(game::chooseFolders(m.place()).files, m.dir("prefix/share/pummelnest"));
}

TEST(Folders, WithoutTheFilesAnywhereTheStartFails) {
    Machine m;
    EXPECT_THROW(game::chooseFolders(m.place()), std::runtime_error);
    m.putGameFiles("prefix/share/pummelnest");
    m.vars.clear();
    EXPECT_THROW(game::chooseFolders(m.place()), std::runtime_error);
}

TEST(Folders, PerUserFolderFollowsXdgDataHomeOnlyWhenAbsolute) {
    Machine m;
    EXPECT_EQ(game::perUserFolder(m.place()), m.userFolder());
    m.vars["XDG_DATA_HOME"] = "relative/data";
    EXPECT_EQ(game::perUserFolder(m.place()), m.userFolder());
    m.vars["XDG_DATA_HOME"] = (m.root.path() / "data").string();
    EXPECT_EQ(game::perUserFolder(m.place()), m.root.path() / "data/pummelnest");
}

TEST(Folders, FirstStartMovesTheBuildsProgressOverAndGivesTheRestFreshFiles) {
    Machine m;
    m.putGameFiles("build/game");
    put(m.dir("build/game") / "M2.DAT", "1\r\n");
    const game::Folders f = game::chooseFolders(m.place());
    EXPECT_EQ(f.progress, m.userFolder());
    EXPECT_FALSE(fs::exists(m.userFolder()));
    EXPECT_TRUE(game::takeProgressFolder(f));
    EXPECT_EQ(read(m.userFolder() / "M2.DAT"), "1\r\n");
    EXPECT_FALSE(fs::exists(m.userFolder() / "m2.dat"));
    for (const char* name : {"m1.dat", "m3.dat", "m7.dat"}) EXPECT_EQ(read(m.userFolder() / name), fresh) << name;
    EXPECT_EQ(read(m.dir("build/game") / "M2.DAT"), "1\r\n");
}

TEST(Folders, LaterStartsNeverOverwriteOrCopyAgain) {
    Machine m;
    m.putGameFiles("build/game");
    game::takeProgressFolder(game::chooseFolders(m.place()));
    put(m.userFolder() / "m1.dat", "1\r\n1\r\n");
    fs::remove(m.userFolder() / "m3.dat");
    put(m.dir("build/game") / "m1.dat", "old");
    put(m.dir("build/game") / "m3.dat", "old");
    game::takeProgressFolder(game::chooseFolders(m.place()));
    EXPECT_EQ(read(m.userFolder() / "m1.dat"), "1\r\n1\r\n");
    EXPECT_EQ(read(m.userFolder() / "m3.dat"), fresh);
}

TEST(Folders, WhileAnotherGameHoldsTheFolderNothingInItIsTouched) {
    Machine m;
    m.putGameFiles("build/game");
    const game::Folders f = game::chooseFolders(m.place());
    auto running = game::takeProgressFolder(f);
    ASSERT_TRUE(running);
    fs::remove(m.userFolder() / "m4.dat");
    EXPECT_FALSE(game::takeProgressFolder(f));
    EXPECT_FALSE(fs::exists(m.userFolder() / "m4.dat"));
}

TEST(InstanceLock, ASecondHoldOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    TempDir a, b;
    {
        auto first = game::InstanceLock::take(a.path());
        ASSERT_TRUE(first);
        EXPECT_FALSE(game::InstanceLock::take(a.path()));
        EXPECT_TRUE(game::InstanceLock::take(b.path()));
    }
    EXPECT_TRUE(game::InstanceLock::take(a.path()));
}
