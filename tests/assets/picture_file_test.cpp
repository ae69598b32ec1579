/*
 * Writes picture files into a temporary folder and loads them through loadPictureFile, covering
 * the name lookup, repeated loading, files that arrive late and the error texts. flatBmp makes
 * one-colour files that can be compared with a filled Bitmap, and errorText turns a failure into a
 * string. The late-file hooks are set globally, so the test that installs them also has to clear
 * them.
 */
#include "assets/picture_file.h"

#include <gtest/gtest.h>

#include "assets/invalid_picture.h"
#include "assets/late_files.h"
#include "bmp_builder.h"
#include "runtime/error.h"
#include "temp_dir.h"

namespace PN_TEST_FILE {

std::vector<std::uint8_t> flatBmp(int width, int height, std::uint32_t rgb) {
    bmptest::BmpLayout s;
    s.width = width;
    s.height = height;
    return bmptest::buildBmp(s, std::vector<std::uint32_t>(std::size_t(width * height), rgb));
}

// Returns a marker text when nothing is thrown, so a comparison with the expected message fails
// visibly.
std::string errorText(const std::filesystem::path& dir, std::string_view name) {
    try {
        assets::loadPictureFile(dir, name);
    } catch (const runtime::Error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(LoadPictureFile, FindsTheFileWhateverItsCase) {
    testing_support::TempDir dir;
    dir.write("hase.bmp", flatBmp(3, 2, 0x804020));
    dir.write("König3.bmp", flatBmp(2, 5, 0x00FF00));
    for (const char* name : {"hase.bmp", "Hase.bmp"}) {
        const ui::Bitmap p = assets::loadPictureFile(dir.path(), name);
        EXPECT_EQ(p, ui::Bitmap(3, 2, 0x804020)) << name;
    }
    EXPECT_EQ(assets::loadPictureFile(dir.path(), "KÖNIG3.BMP"), ui::Bitmap(2, 5, 0x00FF00));
}

TEST(LoadPictureFile, ReadsTheFileAgainEveryTime) {
    testing_support::TempDir dir;
    dir.write("muster.bmp", flatBmp(2, 2, 0xFF0000));
    EXPECT_EQ(assets::loadPictureFile(dir.path(), "muster.bmp").at(0, 0), 0xFF0000u);
    // Size and colour both change, so a picture kept from the first load couldn't pass.
    dir.write("muster.bmp", flatBmp(4, 1, 0x0000FF));
    EXPECT_EQ(assets::loadPictureFile(dir.path(), "muster.bmp"), ui::Bitmap(4, 1, 0x0000FF));
}

// A picture still on its way is waited for once; one that doesn't come is
// reported missing as on the desktop; nothing is waited for once all came.
TEST(LoadPictureFile, WaitsForAPictureStillOnItsWay) {
    testing_support::TempDir dir;
    int waits = 0;
    bool pending = true;
    // The first function tells whether files are still coming, the second waits for them. This
    // wait plays the arrival itself: it writes the file and clears `pending`.
    assets::setLateFiles({[&] { return pending; }, [&] {
                              ++waits;
                              dir.write("hase.bmp", flatBmp(3, 2, 0x804020));
                              pending = false;
                          }});
    EXPECT_EQ(assets::loadPictureFile(dir.path(), "Hase.bmp"), ui::Bitmap(3, 2, 0x804020));
    EXPECT_EQ(errorText(dir.path(), "tur.bmp"), "Datei tur.bmp kann nicht geöffnet werden");
    // The failed tur.bmp load added no wait, because `pending` was already false by then.
    EXPECT_EQ(waits, 1);

    pending = true;  // still coming, but not the one asked for
    assets::setLateFiles({[&] { return pending; }, [&] { ++waits, pending = false; }});
    EXPECT_EQ(errorText(dir.path(), "tur.bmp"), "Datei tur.bmp kann nicht geöffnet werden");
    // The counter runs on from the first half, so 2 means one more wait, after which the file was
    // still missing.
    EXPECT_EQ(waits, 2);
    // The hooks refer to this test's local variables and must be gone before those are.
    assets::setLateFiles({});
}

TEST(LoadPictureFile, ReportsFailuresInGerman) {
    testing_support::TempDir dir;
    // Begins with the right two letters, but its 12 bytes are fewer than the 14 of a BMP file
    // header.
    dir.write("kaputt.bmp", std::string("BM kein Bild"));
    dir.write("leer.bmp", std::string());
    std::filesystem::create_directory(dir.path() / "wiese.bmp");
    struct Case {
        std::string name;
        std::string text;
    };
    // A missing file is reported with the name as asked for, not as on disk. LEER.BMP does find
    // leer.bmp, so an empty file counts as an invalid picture, not as one that can't be opened.
    for (const Case& c : std::vector<Case>{
             {"muster.bmp", "Datei muster.bmp kann nicht geöffnet werden"},
             {"KÖNIG3.BMP", "Datei KÖNIG3.BMP kann nicht geöffnet werden"},
             {"wiese.bmp", "Datei wiese.bmp kann nicht geöffnet werden"},  // a folder, not a file
             {"../muster.bmp", "Datei ../muster.bmp kann nicht geöffnet werden"},
             {"kaputt.bmp", assets::invalidPictureText},
             {"LEER.BMP", assets::invalidPictureText},
         }) {
        EXPECT_EQ(errorText(dir.path(), c.name), c.text) << c.name;
    }
}

}  // namespace PN_TEST_FILE
