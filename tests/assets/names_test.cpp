/*
 * Fills a temporary folder with awkwardly spelt names and checks which entry resolveName picks for
 * each request. The cases cover letter case in and beyond ASCII, ties between entries, bytes that
 * aren't UTF-8, and requests that are more than a bare name. A result is either the full path of
 * the entry as spelt on disk or nothing.
 */
#include "assets/names.h"

#include <gtest/gtest.h>

#include <optional>

#include "temp_dir.h"

namespace PN_TEST_FILE {

struct Case {
    std::string asked;
    std::optional<std::string> found;  // entry name in the folder, or nothing
};

class ResolveName : public testing::Test {
protected:
    void SetUp() override {
        // Hase.bmp and hase.bmp must exist side by side, so this fixture needs a file system that
        // tells case apart.
        for (const char* name : {"falsch.wav", "König1.bmp", "lokinregal.wav", "Hase.bmp", "hase.bmp", "a×b",
                                 "\xC4RGER.wav" /* Latin-1, not UTF-8 */, "uberrasch.wav"}) {
            dir.write(name, std::string("x"));
        }
        std::filesystem::create_directory(dir.path() / "sub");
        // Gives the inner.bmp case something to miss: the search must not go down into subfolders.
        dir.write("sub/inner.bmp", std::string("x"));
    }
    testing_support::TempDir dir;
};

TEST_F(ResolveName, FindsEntriesByTheLetterCaseRule) {
    // × and ÷ are U+00D7 and U+00F7, 32 apart just like Ä and ä, so folding by that distance alone
    // would wrongly join them.
    const std::vector<Case> cases = {
        {"falsch.wav", "falsch.wav"},
        {"falscH.wav", "falsch.wav"},
        {"lokinRegal.wav", "lokinregal.wav"},
        {"König1.bmp", "König1.bmp"},
        {"KÖNIG1.BMP", "König1.bmp"},
        {"könig1.bmp", "König1.bmp"},
        {"KöNIG1.bmp", "König1.bmp"},
        // Exact spelling wins; otherwise the first in sorted order ('H' < 'h').
        {"Hase.bmp", "Hase.bmp"},
        {"hase.bmp", "hase.bmp"},
        {"HASE.BMP", "Hase.bmp"},
        // × has no case partner and must not fold onto ÷.
        {"a×b", "a×b"},
        {"a÷b", std::nullopt},
        {"A×B", "a×b"},
        // A name that is not UTF-8 only folds ASCII letters.
        {"\xC4rger.wav", "\xC4RGER.wav"},
        {"\xE4rger.wav", std::nullopt},
        {"König2.bmp", std::nullopt},
        {"uberrasch", std::nullopt},
        {"inner.bmp", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = assets::resolveName(dir.path(), c.asked);
        if (c.found) {
            EXPECT_EQ(found, dir.path() / *c.found) << c.asked;
        } else {
            EXPECT_EQ(found, std::nullopt) << c.asked;
        }
    }
}

TEST_F(ResolveName, RefusesAnythingButABareName) {
    const std::string dirName = dir.path().filename().string();
    // Several of these would lead to a real file if used as a path, such as the one that leaves
    // the folder and comes back. The explicit length 12 keeps the zero byte and the x behind it;
    // cut at the zero, the name would match falsch.wav.
    for (const std::string& name :
         {std::string(""), std::string("."), std::string(".."), std::string("../x"), std::string("sub/inner.bmp"),
          std::string("SUB/INNER.BMP"), "../" + dirName + "/falsch.wav", std::string("/etc/passwd"),
          std::string("falsch.wav\0x", 12), std::string("falsch.wav/")}) {
        EXPECT_EQ(assets::resolveName(dir.path(), name), std::nullopt) << name;
    }
}

TEST(ResolveNameMissingDir, FindsNothing) {
    EXPECT_EQ(assets::resolveName("/nonexistent/pummelnest", "falsch.wav"), std::nullopt);
}

}  // namespace PN_TEST_FILE
