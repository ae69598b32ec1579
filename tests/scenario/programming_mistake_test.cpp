// A programming mistake in the whole program: no error box for the child,
// but a failing test for the developer.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "harness.h"
#include "player_fixture.h"

using namespace testing_support;

namespace {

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

}  // namespace
