/*
 * Feeds argument lists to game::readCommandLine and compares the scale and the German problem text
 * it returns, both unset when no argument is given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/command_line.h"

namespace PN_TEST_FILE {

game::CommandLine read(std::vector<const char*> args) {
    // The copied vector can take the program name in argv[0], so each test lists only real
    // arguments.
    args.insert(args.begin(), "pummelnest");
    return game::readCommandLine(int(args.size()), args.data());
}

TEST(CommandLine, TheScaleIsAskedForInEitherForm) {
    EXPECT_FALSE(read({}).scale);
    EXPECT_FALSE(read({}).problem);
    EXPECT_EQ(read({"--scale", "1"}).scale, platform::Scale::whole(1));
    // 1.5 is six quarters.
    EXPECT_EQ(read({"--scale=1.5"}).scale, platform::Scale::ofQuarters(6));
    EXPECT_FALSE(read({"--scale", "2"}).problem);
}

TEST(CommandLine, WhatCantBeUsedIsToldInGerman) {
    EXPECT_EQ(read({"--scale"}).problem, "--scale ohne Größe.");
    EXPECT_EQ(read({"--scale", "1.3"}).problem, "--scale 1.3: die Größe muss 1 bis 8 in Vierteln sein.");
    EXPECT_EQ(read({"--scale=12"}).problem, "--scale 12: die Größe muss 1 bis 8 in Vierteln sein.");
    EXPECT_EQ(read({"--groß"}).problem, "Unbekannte Angabe --groß.");
}

}  // namespace PN_TEST_FILE
