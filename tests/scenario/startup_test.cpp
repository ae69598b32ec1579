#include <gtest/gtest.h>

#include "harness.h"
#include "runtime/error.h"
#include "ui/panel.h"

using namespace testing_support;

TEST(StartUp, GameWindowIsCreatedHiddenWithItsScreensInOrder) {
    TempDir dir;
    Harness h(dir.path());
    auto& w = h.form1().window;
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(h.form2().window.visible());
    EXPECT_EQ(w.width(), 631);
    EXPECT_EQ(w.height(), 424);
    std::vector<std::string> order;
    for (const auto& e : w.elements())
        if (e->kind() == ui::Kind::Panel) order.push_back(e->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Panel1", "Panel2", "Panel4", "Panel5", "Panel7", "Panel9", "Panel10", "Panel8", "Panel3"}));
    EXPECT_TRUE(h.element("Panel4").visible());
    EXPECT_FALSE(h.element("Panel1").visible());
}

TEST(StartUp, ExitTimerEndsTheProgramHalfASecondLater) {
    TempDir dir;
    Harness h(dir.path());
    h.form2().Timer1.setEnabled(false);
    h.form2().Timer2.setEnabled(true);
    h.advance(499);
    EXPECT_FALSE(h.game().loop().exitStatus());
    h.advance(1);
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
    h.advance(5000);
    EXPECT_FALSE(h.game().loop().exitStatus());
    h.closeErrorBox();
    h.advance(500);
    EXPECT_EQ(h.errorBoxes().size(), 1u);
    ASSERT_TRUE(h.game().loop().exitStatus());
    EXPECT_EQ(*h.game().loop().exitStatus(), 0);
}
