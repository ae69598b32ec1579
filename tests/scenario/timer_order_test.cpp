// The game window's timers: the shell's and those the games declare.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/unit1.h"
#include "harness.h"
#include "player_fixture.h"
#include "temp_dir.h"

namespace PN_TEST_FILE {

// Timers due at the same moment tick in the order they were created: the
// room's, the games' in table order, the end scene's.
TEST(GameWindowTimers, DueAtTheSameMomentTickInCreationOrder) {
    testing_support::TempDir dir;
    testing_support::linkShippedFiles(dir);
    testing_support::Harness h(dir.path());
    testing_support::skipIntro(h);
    app::TForm1& form = h.form1();
    std::vector<runtime::Timer*> timers{&form.Timer1, &form.timer("Timer2"), &form.timer("Timer3"),
                                        &form.timer("Timer4"), &form.timer("Timer5"), &form.Timer6};
    std::vector<std::string> ticks;
    // Enabled last to first, so that the order can't come from enabling.
    for (auto t = timers.rbegin(); t != timers.rend(); ++t) {
        runtime::Timer& timer = **t;
        timer.onTimer = [&ticks, &timer] {
            ticks.push_back(timer.name());
            timer.setEnabled(false);
        };
        timer.setEnabled(false);
        timer.setInterval(300);
        timer.setEnabled(true);
    }
    h.advance(300);
    EXPECT_THAT(ticks, testing::ElementsAre("Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "Timer6"));
}

TEST(GameWindowTimers, ATimerNoGameDeclaredIsAProgrammingFault) {
    testing_support::TempDir dir;
    testing_support::linkShippedFiles(dir);
    testing_support::Harness h(dir.path());
    EXPECT_THROW(h.form1().timer("NoGamesTimer"), std::logic_error);
}

}  // namespace PN_TEST_FILE
