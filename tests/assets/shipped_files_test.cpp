// The files that ship beside the game, found and read the way the game names
// them: "Hase.bmp" is stored as "hase.bmp", "falscH.wav" as "falsch.wav", and
// the figures under UTF-8 names.
#include <gtest/gtest.h>

#include "assets/catalogue.h"
#include "assets/names.h"
#include "assets/picture_file.h"

namespace PN_TEST_FILE {

const std::filesystem::path shipped = PN_SHIPPED_FILES;

TEST(ShippedFiles, EveryPictureFileLoadsUnderTheGamesSpelling) {
    for (const auto& file : assets::pictureFiles()) {
        EXPECT_FALSE(assets::loadPictureFile(shipped, file.file).empty()) << file.file;
    }
}

}  // namespace PN_TEST_FILE
