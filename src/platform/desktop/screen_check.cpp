/*
 * Turns what is known of the display into a German message for the player, or nothing when the
 * screen will do. The first problem found is the one told: an unseen driver, then an unknown size,
 * then one too small.
 */
#include "platform/desktop/screen_check.h"

#include <array>
#include <string_view>

namespace platform {

namespace {

// Drivers that draw into memory only: a game started on one runs unseen.
bool drawsUnseen(std::string_view driver) {
    constexpr std::array<std::string_view, 3> unseen{"offscreen", "dummy", "evdev"};
    for (std::string_view d : unseen)
        if (d == driver) return true;
    return false;
}

std::string size(ui::Point p) { return std::to_string(p.x) + " × " + std::to_string(p.y); }

}  // namespace

std::optional<std::string> screenProblem(const ScreenFacts& facts, ui::Point needed) {
    // A memory-only driver that was asked for is no problem in itself; the size checks below still
    // apply to it.
    if (drawsUnseen(facts.driver) && !facts.driverAsked) {
        if (facts.display.empty() && facts.waylandDisplay.empty())
            return "Kein Bildschirm gefunden: DISPLAY ist nicht gesetzt. Bitte das Spiel auf dem Desktop starten.";
        std::string named;
        if (!facts.display.empty()) named = "DISPLAY=" + facts.display;
        // With both set the text reads like "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"; the comma is
        // left out when only one is.
        if (!facts.waylandDisplay.empty()) named += (named.empty() ? "" : ", ") + ("WAYLAND_DISPLAY=" + facts.waylandDisplay);
        return "Der Bildschirm " + named + " ist nicht erreichbar.";
    }
    if (!facts.size) return "Die Größe des Bildschirms kann nicht gelesen werden.";
    // One short side is enough: 1920 × 700 fails where 800 × 720 is needed, while an equal size
    // passes.
    if (facts.size->x < needed.x || facts.size->y < needed.y)
        return "Bildschirm zu klein: " + size(*facts.size) + " Bildpunkte, nötig sind " + size(needed) + ".";
    return std::nullopt;
}

}  // namespace platform
