#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "game/file_system_texts.h"
#include "game/folders.h"
#include "game/single_instance.h"
#include "harness.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace PN_TEST_FILE {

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

// An installed game has no earlier progress to take over: its first start
// makes the per-user folder with fresh files and no mark of a move.
TEST(Folders, AnInstalledGameStartsWithFreshFilesAndNoMarkOfAMove) {
    Machine m;
    m.putGameFiles("prefix/share/pummelnest");
    put(m.dir("prefix/share/pummelnest") / "m1.dat", "1\r\n");
    const game::Folders f = game::chooseFolders(m.place());
    EXPECT_EQ(f.earlierProgress, std::nullopt);
    EXPECT_TRUE(game::takeProgressFolder(f));
    EXPECT_EQ(read(m.userFolder() / "m1.dat"), fresh);
    EXPECT_FALSE(fs::exists(m.userFolder() / ".earlier-progress-moved"));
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

using testing::HasSubstr;

// "700", "600": the rights as chmod writes them.
std::string modeOf(const fs::path& p) {
    std::ostringstream octal;
    octal << std::oct << int(fs::status(p).permissions() & fs::perms::mask);
    return octal.str();
}

// What the first start said on standard error, and whether it started at all.
struct Start {
    bool started = false;
    std::string notes;
};

Start startOn(const game::Folders& f) {
    std::ostringstream notes;
    try {
        const bool started = game::takeProgressFolder(f, notes).has_value();
        return {started, notes.str()};
    } catch (const std::exception& e) {
        return {false, notes.str() + "threw: " + e.what()};
    }
}

// Runs the start in a child process, with `limit` first applied to it (file
// rights, a file size limit), and hands back what it said. `std::nullopt`
// when the child could not be set up that way.
std::optional<Start> startInChild(const game::Folders& f, const std::function<bool()>& limit) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        if (!limit()) ::_exit(3);
        const Start s = startOn(f);
        const std::string said = (s.started ? "1" : "0") + s.notes;
        if (::write(out[1], said.data(), said.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(out[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.empty()) return std::nullopt;
    return Start{said[0] == '1', said.substr(1)};
}

// File rights don't bind root: as root the child becomes the user "nobody".
bool becomeOrdinaryUser() {
    constexpr uid_t nobody = 65534;
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0);
}

// Where the per-user folder can't be made or written the child still plays:
// the start goes on and says in German on standard error what is wrong and
// what to do, and nothing is written anywhere.
TEST(Folders, AProgressFolderThatCantBeMadeOrWrittenDoesNotStopTheStart) {
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec;
    struct Case {
        const char* what;
        std::function<void(Machine&)> prepare;
        bool needsOrdinaryUser;
        std::string said;  // after the folder's name
    };
    const Case cases[] = {
        {"a file where a folder above it should be", [](Machine& m) { put(m.root.path() / "data", "x"); }, false,
         " kann nicht angelegt werden: auf dem Weg dorthin steht eine Datei, wo ein Ordner sein müsste. Benenne die Datei um"},
        {"a file in its place", [](Machine& m) { put(m.dir("data") / "pummelnest", "x"); }, false,
         " kann nicht angelegt werden: dort steht schon eine Datei, wo der Ordner sein müsste."},
        {"a folder above it without write rights", [&](Machine& m) { fs::permissions(m.dir("data"), readOnly); }, true,
         " kann nicht angelegt werden: keine Schreibrechte. Gib dem Konto Schreibrechte für den Ordner oder setze XDG_DATA_HOME"},
        {"the folder itself without write rights", [&](Machine& m) { fs::permissions(m.dir("data/pummelnest"), readOnly); }, true,
         " kann nichts gespeichert werden: keine Schreibrechte. Gib dem Konto Schreibrechte für den Ordner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machine m;
        m.putGameFiles("build/game");
        put(m.dir("build/game") / "m1.dat", "1\r\n");
        m.vars["XDG_DATA_HOME"] = (m.root.path() / "data").string();
        c.prepare(m);
        const game::Folders f = game::chooseFolders(m.place());
        const std::optional<Start> start = c.needsOrdinaryUser ? startInChild(f, becomeOrdinaryUser) : startOn(f);
        if (!start) GTEST_SKIP() << "running as root and unable to become the user nobody";
        EXPECT_TRUE(start->started) << start->notes;
        EXPECT_THAT(start->notes, HasSubstr("pummelnest: "));
        EXPECT_THAT(start->notes, HasSubstr(f.progress.string() + c.said));
        EXPECT_THAT(start->notes, HasSubstr("Pummelnest startet trotzdem"));
        EXPECT_TRUE(!fs::is_directory(f.progress) || fs::is_empty(f.progress));
        EXPECT_EQ(read(m.dir("build/game") / "m1.dat"), "1\r\n");
    }
}

// A first start whose copying stops halfway (here at a file size limit,
// which fails writes as a full disk does) keeps what it copied whole, writes
// no fresh file over a figure whose file still waits, and is finished by
// the next start, which never overwrites a file that stands there.
TEST(Folders, AFirstStartThatFailsHalfwayIsFinishedByTheNext) {
    Machine m;
    m.putGameFiles("build/game");
    const std::string small = "1\r\n0\r\n1\r\n";
    const std::string large = "1\r\n1\r\n1\r\n1\r\n0\r\n" + std::string(100, '0');
    put(m.dir("build/game") / "m1.dat", small);
    put(m.dir("build/game") / "M2.DAT", large);
    put(m.dir("build/game") / "m3.dat", small);
    const game::Folders f = game::chooseFolders(m.place());

    const std::optional<Start> first = startInChild(f, [] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->started) << first->notes;
    EXPECT_THAT(first->notes, HasSubstr("Im Ordner " + m.userFolder().string() + " kann nichts gespeichert werden: die Datei wird zu groß."));
    EXPECT_THAT(first->notes, HasSubstr("übernimmt die Fortschritte aus " + m.dir("build/game").string() + " bei einem späteren Start."));
    EXPECT_EQ(read(m.userFolder() / "m1.dat"), small);
    EXPECT_FALSE(fs::exists(m.userFolder() / "M2.DAT"));
    EXPECT_FALSE(fs::exists(m.userFolder() / "m2.dat")) << "a fresh file took the place of the one still to come";
    EXPECT_FALSE(fs::exists(m.userFolder() / "m3.dat")) << "a fresh file took the place of the one still to come";
    EXPECT_EQ(read(m.userFolder() / "m4.dat"), fresh);

    put(m.userFolder() / "m1.dat", "kept by a parent");
    const Start second = startOn(f);
    EXPECT_TRUE(second.started);
    EXPECT_EQ(second.notes, "");
    EXPECT_EQ(read(m.userFolder() / "m1.dat"), "kept by a parent");
    EXPECT_EQ(read(m.userFolder() / "M2.DAT"), large);
    EXPECT_EQ(read(m.userFolder() / "m3.dat"), small);
    for (const char* name : {"m4.dat", "m5.dat", "m6.dat", "m7.dat"}) EXPECT_EQ(read(m.userFolder() / name), fresh) << name;
}

// A full disk on the first start (a small tmpfs filled up; root only) gives
// a start that says so and can't save; the next start with room on the disk
// takes the earlier progress over.
TEST(Folders, AFullDiskOnTheFirstStartIsToldAndTheNextStartMovesTheProgress) {
    Machine m;
    const fs::path disk = m.dir("disk");
    if (::geteuid() != 0 || std::system(("mount -t tmpfs -o size=64k tmpfs " + disk.string() + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "a small tmpfs can't be mounted here";
    struct Unmount {
        fs::path at;
        ~Unmount() { [[maybe_unused]] const int status = std::system(("umount " + at.string()).c_str()); }
    } unmount{disk};
    m.putGameFiles("build/game");
    put(m.dir("build/game") / "m5.dat", "0\r\n0\r\n0\r\n0\r\n1\r\n");
    m.vars["XDG_DATA_HOME"] = disk.string();
    const game::Folders f = game::chooseFolders(m.place());
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        for (int n = 0; n < 64 && filler.write(block.data(), block.size()); ++n) filler.flush();
    }
    const Start full = startOn(f);
    EXPECT_TRUE(full.started) << full.notes;
    EXPECT_THAT(full.notes, HasSubstr("kein Platz mehr auf dem Datenträger. Schaffe Platz auf dem Datenträger"));
    EXPECT_FALSE(fs::exists(f.progress / "m5.dat"));

    fs::remove(disk / "filler");
    EXPECT_EQ(startOn(f).notes, "");
    EXPECT_EQ(read(f.progress / "m5.dat"), "0\r\n0\r\n0\r\n0\r\n1\r\n");
    EXPECT_EQ(read(f.progress / "m1.dat"), fresh);
}

// The per-user folder and the folders above it that the game makes are its
// owner's alone, and so are the files in it; what exists keeps its rights.
TEST(Folders, WhatTheGameMakesIsPrivateAndWhatExistsKeepsItsRights) {
    const mode_t umaskBefore = ::umask(022);
    Machine m;
    m.putGameFiles("build/game");
    put(m.dir("build/game") / "m2.dat", "1\r\n");
    fs::permissions(m.dir("build/game") / "m2.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const fs::path home = m.dir("home");
    fs::permissions(home, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_TRUE(startOn(game::chooseFolders(m.place())).started);
    for (const fs::path& made : {home / ".local", home / ".local/share", m.userFolder()}) EXPECT_EQ(modeOf(made), "700") << made;
    for (const char* name : {"m1.dat", "m2.dat", "m7.dat"}) EXPECT_EQ(modeOf(m.userFolder() / name), "600") << name;
    EXPECT_EQ(modeOf(home), "750");

    const fs::path shared = m.dir("shared/pummelnest");
    fs::permissions(shared, fs::perms::owner_all | fs::perms::group_all);
    m.vars["XDG_DATA_HOME"] = shared.parent_path().string();
    EXPECT_TRUE(startOn(game::chooseFolders(m.place())).started);
    EXPECT_EQ(modeOf(shared), "770");
    ::umask(umaskBefore);
}

// A terminal still standing in a deleted folder must not stop the start: the
// files come from beside the program, the progress from the per-user folder.
TEST(Folders, AStartFromADeletedFolderTakesTheFilesFromBesideTheProgram) {
    Machine m;
    m.putGameFiles("build/game");
    const fs::path gone = m.dir("gone");
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(gone.c_str()) != 0 || ::rmdir(gone.c_str()) != 0) ::_exit(3);
        try {
            game::StartPlace place = m.place();
            place.workingDir = game::workingFolder();
            const game::Folders f = game::chooseFolders(place);
            ::_exit(place.workingDir.empty() && f.files == m.root.path() / "build/game" && f.progress == m.userFolder() ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the wrong folders, 2: the start failed, 3: the test could not leave its folder";
}

// Every failure is told in German with the file or folder and, for the
// progress folder, what a parent can do; errors of other kinds keep their text.
TEST(FileSystemTexts, SayInGermanWhatWentWrongWhereAndWhatToDo) {
    const auto code = [](int e) { return std::error_code(e, std::generic_category()); };
    EXPECT_EQ(game::folderNotMadeText("/x/y", code(EACCES)),
              "Der Ordner /x/y kann nicht angelegt werden: keine Schreibrechte. Gib dem Konto Schreibrechte für den Ordner "
              "oder setze XDG_DATA_HOME auf einen anderen Ordner.");
    EXPECT_EQ(game::folderNotWritableText("/x/y", code(EROFS)),
              "Im Ordner /x/y kann nichts gespeichert werden: der Datenträger ist schreibgeschützt. Setze XDG_DATA_HOME auf "
              "einen Ordner auf einem beschreibbaren Datenträger.");
    EXPECT_EQ(game::fileNotReadText("/x/m1.dat", code(EACCES)), "Die Datei /x/m1.dat kann nicht gelesen werden: keine Leserechte.");
    const std::pair<int, std::string> reasons[] = {
        {EPERM, "keine Schreibrechte"},
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {ENOENT, "ein Ordner auf dem Weg dorthin fehlt"},
        {ELOOP, "die symbolischen Verknüpfungen auf dem Weg dorthin führen im Kreis"},
        {EDQUOT, "der Speicherplatz des Kontos ist aufgebraucht"},
        {ENOTSOCK, "Fehler Nummer " + std::to_string(ENOTSOCK)},
    };
    for (const auto& [e, reason] : reasons) EXPECT_EQ(game::reasonText(code(e), game::Access::write), reason) << e;

    EXPECT_EQ(game::startFailureText(fs::filesystem_error("cannot create directories", "/home/k/.local", code(ENOSPC))),
              "Auf /home/k/.local kann nicht zugegriffen werden: kein Platz mehr auf dem Datenträger.");
    EXPECT_EQ(game::startFailureText(fs::filesystem_error("cannot get current path", code(ENOENT))),
              "Ein Zugriff auf Dateien ist fehlgeschlagen: ein Ordner auf dem Weg dorthin fehlt.");
    EXPECT_EQ(game::startFailureText(std::runtime_error("Bildschirm zu klein")), "Bildschirm zu klein");
}

}  // namespace PN_TEST_FILE
