#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/shared/sound_wait.h"

namespace PN_TEST_FILE {

using platform::DeviceProgress;

struct Look {
    std::int64_t realMs;
    std::optional<DeviceProgress> device;
};

// Looks every 20 ms from `from` to `to` while the device plays along.
std::vector<Look> playing(std::int64_t from, std::int64_t to, std::int64_t deviceAt, std::int64_t length) {
    std::vector<Look> looks;
    for (std::int64_t t = from; t <= to; t += 20) {
        const std::int64_t ms = deviceAt + (t - from);
        looks.push_back({t, DeviceProgress{ms < length ? ms : length, ms >= length}});
    }
    return looks;
}

std::vector<Look> operator+(std::vector<Look> a, const std::vector<Look>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Only a jump of real time in which the device took nothing of a sound it
// still had is added to the wait: a stop of the whole program, as long as
// it was, less what the device took meanwhile.
TEST(SoundWait, AStopOfTheProgramIsAddedToTheWait) {
    constexpr std::int64_t length = 1700;  // "gut.wav"
    struct Case {
        const char* what;
        std::vector<Look> looks;
        std::int64_t stopped;
    };
    const Case cases[] = {
        {"played through", playing(0, 1700, 0, length), 0},
        {"stopped for 10 s in the middle", playing(0, 500, 0, length) + playing(10'500, 1700 + 10'000, 500, length), 10'000},
        {"stopped while the device took a chunk more", playing(0, 500, 0, length) + std::vector<Look>{{10'520, DeviceProgress{546, false}}},
         10'020 - 46},
        {"stopped twice", playing(0, 400, 0, length) + playing(3400, 3800, 400, length) + playing(5800, 6700, 800, length), 5000},
        {"stopped after the device took all of it", playing(0, 1700, 0, length) + std::vector<Look>{{11'700, DeviceProgress{length, true}}}, 0},
        {"the loop held up while the device went on", playing(0, 500, 0, length) + playing(1500, 1600, 1500, length), 0},
        {"the loop held up while the device played the sound out", playing(0, 500, 0, length) + std::vector<Look>{{2500, DeviceProgress{length, true}}},
         0},
        {"a device that stands still while the loop looks on",
         std::vector<Look>{{0, DeviceProgress{0, false}}, {20, DeviceProgress{0, false}}, {40, DeviceProgress{0, false}}, {180, DeviceProgress{0, false}}},
         0},
        {"no device", std::vector<Look>{{0, std::nullopt}, {10'000, std::nullopt}}, 0},
        {"the device closed during the stop", playing(0, 500, 0, length) + std::vector<Look>{{10'500, std::nullopt}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::SoundWait wait(c.looks.front().realMs, c.looks.front().device);
        for (std::size_t i = 1; i < c.looks.size(); ++i) wait.look(c.looks[i].realMs, c.looks[i].device);
        EXPECT_EQ(wait.stoppedMs(), c.stopped);
    }
}

}  // namespace PN_TEST_FILE
