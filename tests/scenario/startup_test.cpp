/*
 * Enables form2's Timer2 and advances the clock to check that the program ends with status 0, but
 * not while an error box is open.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "runtime/error.h"

using namespace testing_support;

namespace PN_TEST_FILE {

TEST(StartUp, ExitTimerEndsTheProgramHalfASecondLater) {
    TempDir dir;
    Harness h(dir.path());
    h.form2().Timer1.setEnabled(false);
    h.form2().Timer2.setEnabled(true);
    h.advance(499);
    EXPECT_FALSE(h.game().loop().exitStatus());
    h.advance(1);
    // Fatal on failure, since the next line dereferences the status.
    ASSERT_TRUE(h.game().loop().exitStatus());
    EXPECT_EQ(*h.game().loop().exitStatus(), 0);
    EXPECT_FALSE(h.form2().Timer2.enabled());
}

TEST(StartUp, TheProgramWaitsForAnOpenErrorBoxBeforeItEnds) {
    TempDir dir;
    Harness h(dir.path());
    h.form2().Timer1.setEnabled(false);
    h.game().loop().errorBoxes().show(runtime::cannotCreateText("m1.dat"));
    h.form2().Timer2.setEnabled(true);
    // Ten times the 500 ms delay, so lack of time can't explain the missing exit.
    h.advance(5000);
    EXPECT_FALSE(h.game().loop().exitStatus());
    h.closeErrorBox();
    h.advance(500);
    // The closed box still counts, so 1 means no second one appeared.
    EXPECT_EQ(h.errorBoxes().size(), 1u);
    ASSERT_TRUE(h.game().loop().exitStatus());
    EXPECT_EQ(*h.game().loop().exitStatus(), 0);
}

}  // namespace PN_TEST_FILE
