/*
 * Checks which screens platform::screenProblem accepts for the game's window. Each test fills in
 * ScreenFacts, passes them with gameWindow and compares the result: nullopt for a usable screen,
 * otherwise the exact German text.
 */
#include <gtest/gtest.h>

#include "platform/desktop/screen_check.h"

namespace PN_TEST_FILE {

constexpr ui::Point gameWindow{631, 424};

// The fields go by position: driver, whether that driver was asked for, DISPLAY, WAYLAND_DISPLAY
// and the size, where nullopt stands for a size that can't be read.
platform::ScreenFacts onX11(std::optional<ui::Point> size) { return {"x11", false, ":0", "", size}; }

TEST(ScreenCheck, AScreenThatHoldsTheGameWindowIsUsable) {
    // The first size equals the window, so the limit is inclusive.
    for (ui::Point size : {ui::Point{631, 424}, ui::Point{1024, 768}, ui::Point{3840, 2160}})
        EXPECT_EQ(platform::screenProblem(onX11(size), gameWindow), std::nullopt) << size.x << "x" << size.y;
    EXPECT_EQ(platform::screenProblem({"wayland", false, "", "wayland-0", ui::Point{1920, 1080}}, gameWindow), std::nullopt);
}

// SDL falls back to a driver that draws into memory when it reaches no display.
TEST(ScreenCheck, AnUnseenDriverIsAProblemUnlessItWasAskedFor) {
    struct Case {
        platform::ScreenFacts facts;
        std::optional<std::string> problem;
    };
    // The size is ample in every case, so only the driver and the display names decide. The last
    // case differs from the first just in the flag, which alone turns the problem into nullopt.
    const Case cases[] = {
        {{"offscreen", false, "", "", ui::Point{1024, 768}},
         "Kein Bildschirm gefunden: DISPLAY ist nicht gesetzt. Bitte das Spiel auf dem Desktop starten."},
        {{"dummy", false, "", "", ui::Point{1024, 768}},
         "Kein Bildschirm gefunden: DISPLAY ist nicht gesetzt. Bitte das Spiel auf dem Desktop starten."},
        {{"evdev", false, ":7", "", ui::Point{1024, 768}}, "Der Bildschirm DISPLAY=:7 ist nicht erreichbar."},
        {{"offscreen", false, ":7", "wayland-1", ui::Point{1024, 768}},
         "Der Bildschirm DISPLAY=:7, WAYLAND_DISPLAY=wayland-1 ist nicht erreichbar."},
        {{"offscreen", true, "", "", ui::Point{1024, 768}}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::screenProblem(c.facts, gameWindow), c.problem) << c.facts.driver;
}

TEST(ScreenCheck, AScreenTooSmallOrOfUnknownSizeIsAProblem) {
    // One pixel short in one direction is enough: 630 of 631 here, 423 of 424 below.
    EXPECT_EQ(platform::screenProblem(onX11(ui::Point{630, 768}), gameWindow),
              "Bildschirm zu klein: 630 × 768 Bildpunkte, nötig sind 631 × 424.");
    EXPECT_EQ(platform::screenProblem(onX11(ui::Point{1024, 423}), gameWindow),
              "Bildschirm zu klein: 1024 × 423 Bildpunkte, nötig sind 631 × 424.");
    EXPECT_EQ(platform::screenProblem(onX11(std::nullopt), gameWindow), "Die Größe des Bildschirms kann nicht gelesen werden.");
}

}  // namespace PN_TEST_FILE
