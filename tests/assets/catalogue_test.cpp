/*
 * Checks the tables of built-in pictures, cursors, picture files and sounds against the data they
 * name, and against each other. Most tests walk a table and look each entry up again through the
 * public functions, so a misspelt name, a wrong size or a duplicate shows up here. Fixed counts
 * and names pin down what a walk alone would miss, such as an entry that has gone.
 */
#include "assets/catalogue.h"
#include "assets/file_names.h"

#include <gtest/gtest.h>

#include <set>

#include "assets/invalid_picture.h"
#include "assets/resources.h"
#include "runtime/error.h"

namespace PN_TEST_FILE {

TEST(ResourcePictures, EveryElementHasItsPictureAtItsSize) {
    EXPECT_EQ(assets::resourcePictures().size(), 24u);
    for (const auto& entry : assets::resourcePictures()) {
        const ui::Bitmap p = assets::resourcePicture(entry.element);
        EXPECT_EQ(p.width(), entry.width) << entry.element;
        EXPECT_EQ(p.height(), entry.height) << entry.element;
        // Comparing addresses also proves the names unique: of two entries with one name, the
        // lookup could return just one.
        EXPECT_EQ(assets::findResourcePicture(entry.element), &entry);
    }
}

TEST(ResourcePictures, PairedPicturesAreIdentical) {
    int pairs = 0;
    for (const auto& entry : assets::resourcePictures()) {
        if (entry.sameAs.empty()) continue;
        ++pairs;
        EXPECT_EQ(assets::resourcePicture(entry.element), assets::resourcePicture(entry.sameAs)) << entry.element;
    }
    // Without this count the test would still pass if every `sameAs` were empty.
    EXPECT_EQ(pairs, 6);
}

TEST(ResourcePictures, LeerIsPureWhite) {
    const ui::Bitmap leer = assets::resourcePicture("leer");
    // Starts black, so a copy that did nothing would be noticed.
    ui::Bitmap tile(41, 41, 0x000000);
    ui::copyRect(tile, {0, 0, 41, 41}, leer, {0, 0, 41, 41});
    EXPECT_EQ(tile, ui::Bitmap(41, 41, 0xFFFFFF));
    EXPECT_EQ(leer, ui::Bitmap(300, 200, 0xFFFFFF));
}

TEST(ResourcePictures, TheRoomIsTheOneJpeg) {
    const auto bytes = assets::resourceBytes("Image1");
    // Stops the test before the indexing below if the resource is missing. FF D8 is the marker
    // that opens every JPEG.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    EXPECT_EQ(assets::findResourcePicture("Image1")->file, "Image1.jpg");
}

TEST(Resources, NamesIgnoreCaseAndUnknownNamesGiveNothing) {
    EXPECT_FALSE(assets::resourceBytes("HAND").empty());
    // Equal data pointers mean that both spellings reach the same stored bytes, not two equal
    // copies.
    EXPECT_EQ(assets::resourceBytes("Hand").data(), assets::resourceBytes("HAND").data());
    EXPECT_EQ(assets::resourceBytes("hand2").data(), assets::resourceBytes("HAND2").data());
    // An unknown name gives empty bytes here, but an exception when a picture is asked for.
    EXPECT_TRUE(assets::resourceBytes("HAND3").empty());
    EXPECT_THROW(assets::resourcePicture("Image99"), std::invalid_argument);
}

TEST(Cursors, AreWhiteHandsWithTheirHotSpots) {
    for (const auto& cursor : assets::cursors) {
        const assets::CursorMask mask = assets::cursorMask(cursor.resource);
        int drawn = 0;
        for (const auto& row : mask) drawn += int(std::count(row.begin(), row.end(), true));
        // Neither an empty mask nor a completely filled one would be a usable hand.
        EXPECT_GT(drawn, 0) << cursor.resource;
        EXPECT_LT(drawn, assets::cursorSize * assets::cursorSize) << cursor.resource;
    }
    // HAND's hot spot is the box corner outside the hand, HAND2's is in its palm.
    EXPECT_FALSE(assets::cursorMask("Hand")[0][0]);
    // The first index is the row, so this is x = 15, y = 16.
    EXPECT_TRUE(assets::cursorMask("Hand2")[16][15]);
    EXPECT_EQ(assets::handCursor.screenCursor, 20);
    EXPECT_EQ(assets::hand2Cursor.screenCursor, 21);
}

TEST(Cursors, APictureOfAnotherSizeIsNoCursor) {
    EXPECT_THROW(assets::cursorMask("Apfel"), runtime::Error);
}

TEST(Icon, IsA32PixelPicture) {
    const ui::Bitmap icon = assets::resourcePicture(assets::mainIcon.resource);
    EXPECT_EQ(icon.width(), 32);
    EXPECT_EQ(icon.height(), 32);
    const auto png = assets::resourceBytes(std::string(assets::desktopIconPrefix) + "256");
    // The PNG signature is eight bytes long, with the letters PNG from its second byte.
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
}

TEST(PictureFiles, FiguresGoToImage12To18InOrder) {
    // Figure n belongs to element Image(11 + n), so 1 gives Image12 and 7 gives Image18.
    for (int n = 1; n <= 7; ++n) {
        const std::string file = assets::figurePictureName(n);
        const auto& files = assets::pictureFiles();
        const auto row = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.file == file; });
        ASSERT_NE(row, files.end()) << file;
        EXPECT_EQ(row->elements, std::vector<std::string_view>{assets::figureElementName(n)});
    }
    // The escapes are the two UTF-8 bytes of ö, which keeps the expected name independent of the
    // source file's encoding.
    EXPECT_EQ(assets::figurePictureName(1), "K\xC3\xB6nig1.bmp");
    EXPECT_EQ(assets::figureElementName(7), "Image18");
}

TEST(PictureFiles, EveryElementIsFilledByOneFileOnly) {
    std::set<std::string_view> elements;
    for (const auto& f : assets::pictureFiles()) {
        for (std::string_view e : f.elements) {
            // insert reports false in `second` when another file already claimed the element.
            EXPECT_TRUE(elements.insert(e).second) << e;
            EXPECT_EQ(assets::findResourcePicture(e), nullptr) << e << " also has a built-in picture";
        }
    }
}

TEST(Sounds, AreListedOnceEachWithTheDrawSetsAmongThem) {
    const auto all = assets::soundFiles();
    const std::set<std::string_view> unique(all.begin(), all.end());
    EXPECT_EQ(unique.size(), all.size());
    // The spans give both draw sets one type, so a single loop can run over them even if their
    // lengths differ.
    for (std::span<const std::string_view> set : {std::span<const std::string_view>(assets::sounds::praise), std::span<const std::string_view>(assets::sounds::oops)}) {
        for (std::string_view s : set) EXPECT_TRUE(unique.count(s)) << s;
    }
    // The set compares exactly, so the missing extension and the capital H are part of what is
    // checked.
    EXPECT_TRUE(unique.count("uberrasch"));
    EXPECT_TRUE(unique.count("falscH.wav"));
}

}  // namespace PN_TEST_FILE
