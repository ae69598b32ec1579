// A win restored from a player's file leaves the room as winning does, also
// when the reward's picture can't be loaded: the reward stands empty and the
// room's way into the game is gone, never both shown side by side.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "player_fixture.h"
#include "ui/picture.h"

using namespace testing_support;
using ::testing::ElementsAre;

namespace PN_TEST_FILE {

struct RestoredWin {
    const char* game;
    const char* progress;
    const char* missingPicture;
    std::vector<std::string> rewards;  // shown, the first without its picture
    std::vector<std::string> entries;  // hidden
};

TEST(RestoredWin, AMissingRewardPictureLeavesTheRewardEmptyAndTheEntryGone) {
    const RestoredWin cases[] = {
        {"shapes", "01000", "Lok2.bmp", {"Image21"}, {"Image20"}},
        {"eggs", "00100", "eier.bmp", {"Image24"}, {"Image23"}},
        {"words", "00001", "hase2.bmp", {"Image29", "Image28"}, {"Image26", "Image27"}},
    };
    for (const RestoredWin& c : cases) {
        SCOPED_TRACE(c.game);
        PlayerInTheRoom player(c.progress, {c.missingPicture}, PlayerInTheRoom::Until::Choice);
        Harness& h = player.h;
        EXPECT_THAT(h.errorBoxes(), ElementsAre("Datei " + std::string(c.missingPicture) + " kann nicht geöffnet werden."));
        for (const std::string& reward : c.rewards) EXPECT_TRUE(h.element(reward).visible()) << reward;
        EXPECT_FALSE(h.get<ui::Picture>(c.rewards.front()).hasPicture());
        for (const std::string& entry : c.entries) EXPECT_FALSE(h.element(entry).visible()) << entry;
    }
}

}  // namespace PN_TEST_FILE
