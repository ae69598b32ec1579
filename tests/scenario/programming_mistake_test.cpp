// A programming mistake in the whole program: no error box for the child,
// but a failing test for the developer.
#include <gtest/gtest-spi.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "harness.h"
#include "player_fixture.h"

using namespace testing_support;

namespace PN_TEST_FILE {

TEST(ProgrammingMistake, ShowsNoBoxAndFailsTheTest) {
    TempDir dir;
    linkShippedFiles(dir);
    EXPECT_NONFATAL_FAILURE(
        {
            Harness h(dir.path());
            skipIntro(h);
            // a handler that looks up an element no screen has
            h.element("Image17").onClick = [&h](ui::Element&) { h.element("Image99"); };
            testing::internal::CaptureStderr();
            h.click("Image17");
            EXPECT_NE(testing::internal::GetCapturedStderr().find("Image17 click: no element named Image99"), std::string::npos);
            EXPECT_TRUE(h.errorBoxes().empty());
        },
        "programming mistake in Image17 click: no element named Image99 in Form1");
}

// The room timer failing on every tick: the game ends as the window
// manager's close ends it, keeping the chosen player's progress. Each
// failed tick still fails the test.
TEST(ProgrammingMistake, ATimerFailingOnEveryTickEndsTheGameKeepingTheProgress) {
    TempDir dir;
    linkShippedFiles(dir);
    dir.write("m1.dat", "1\n0\n0\n1\n");
    std::optional<int> afterOneTick, afterTwoTicks;
    std::string told;
    std::size_t boxes = 0;
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(&failures);
        Harness h(dir.path());
        skipIntro(h);
        h.click("Image17");
        h.element("Image24").show();  // the egg hunt was won meanwhile
        h.form1().Timer1.onTimer = [&h] { h.element("Image99"); };
        testing::internal::CaptureStderr();
        h.advance(1000);
        afterOneTick = h.game().loop().exitStatus();
        h.advance(1000);
        afterTwoTicks = h.game().loop().exitStatus();
        told = testing::internal::GetCapturedStderr();
        boxes = h.errorBoxes().size();
    }
    EXPECT_EQ(afterOneTick, std::nullopt) << "one failed tick goes on";
    EXPECT_EQ(afterTwoTicks, 0);
    EXPECT_THAT(told, testing::HasSubstr("Timer1 fails on every tick"));
    EXPECT_EQ(dir.read("m1.dat"), savedProgress("10110"));
    EXPECT_EQ(boxes, 0u);
    ASSERT_EQ(failures.size(), 2);
    for (int n = 0; n < failures.size(); ++n)
        EXPECT_THAT(failures.GetTestPartResult(n).message(),
                    testing::HasSubstr("programming mistake in Timer1 tick: no element named Image99 in Form1"));
}

}  // namespace PN_TEST_FILE
