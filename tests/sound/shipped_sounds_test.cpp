// Every sound the game asks for plays a shipped file, not the alert: a name
// misspelt in the game's list fails here, not in front of a child.
#include <gtest/gtest.h>

#include "assets/catalogue.h"
#include "runtime/clock.h"
#include "sound/sound_service.h"

namespace PN_TEST_FILE {

struct Played : sound::AudioOut {
    std::int64_t play(const sound::Playback& p) override {
        alert = p.alert;
        return p.durationMs;
    }
    bool alert = true;
};

TEST(ShippedSounds, EveryNameTheGamePlaysFindsAFile) {
    runtime::VirtualClock clock;
    Played out;
    sound::SoundService sounds(out, clock, PN_SHIPPED_FILES);
    for (std::string_view name : assets::soundFiles()) {
        out.alert = true;
        sounds.playAsync(name);
        EXPECT_FALSE(out.alert) << name;
    }
}

}  // namespace PN_TEST_FILE
