/*
 * Drives a whole game on a virtual clock and turns what a test left unexplained into failures.
 * Input is posted to the game's loop and settled at once, so its effects can be checked when the
 * call returns. Time moves only when a test advances it or a waited-for sound carries it on.
 * Sounds and error boxes pile up in the platform's recorder and the loop's history, which the
 * destructor goes through at the end.
 */
#include "harness.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <random>

#include <gtest/gtest.h>

#include "platform/desktop/fontconfig_fonts.h"

namespace testing_support {

void PrintTo(const Heard& h, std::ostream* os) {
    const char* mode = h.mode == sound::Mode::Sync ? "Sync" : h.mode == sound::Mode::Async ? "Async" : "Looped";
    *os << mode << "(\"" << h.name << "\")";
}

Harness::Harness(std::filesystem::path dir, ui::Point screen) : dir_(std::move(dir)), platform_(platform::fontconfigFileFor, screen) {
    game_ = std::make_unique<game::Game>(platform_, dir_);
}

Harness::~Harness() {
    const auto& shown = game_->loop().errorBoxes().history();
    // Starts at the count errorBoxes() last stored, so a box that came up after that call still
    // fails the test.
    for (std::size_t n = errorBoxesSeen_; n < shown.size(); ++n) ADD_FAILURE() << "unexpected error box: " << shown[n];
    for (const std::string& mistake : game_->loop().mistakes()) ADD_FAILURE() << "programming mistake in " << mistake;
    failOnUnexpectedAlerts();
}

std::vector<std::string> Harness::errorBoxes() {
    const auto& shown = game_->loop().errorBoxes().history();
    errorBoxesSeen_ = shown.size();
    return {shown.begin(), shown.end()};
}

void Harness::failOnUnexpectedAlerts() {
    if (alertsExpected_) return;
    for (const auto& r : platform_.recorder().played)
        if (r.alert) ADD_FAILURE() << "the alert sounded in place of " << r.name;
}

void Harness::clearSounds() {
    // Checked before the records go, because the destructor sees only the sounds still in the
    // list.
    failOnUnexpectedAlerts();
    platform_.recorder().played.clear();
}

void Harness::settle() {
    auto& loop = game_->loop();
    while (loop.dispatchOne()) {
    }
}

void Harness::advance(std::int64_t ms) {
    auto& clock = platform_.virtualClock();
    auto& loop = game_->loop();
    const std::int64_t target = clock.now() + ms;
    settle();
    // Steps from one due time to the next, so handlers see the time they were due: with timers at
    // 300 and 700, advancing 500 from 0 stops at 300, then ends at 500.
    while (!loop.exitStatus()) {
        auto due = loop.nextDue();
        // a sound waited for may have carried the clock past the target
        if (!due || *due > std::max(target, clock.now())) break;
        // Moves forward only, as a sound waited for in a handler may have passed this due time
        // already.
        if (*due > clock.now()) clock.set(*due);
        settle();
    }
    if (clock.now() < target) clock.set(target);
}

void Harness::mouse(ui::Window& w, runtime::MouseAction a, ui::Point p, ui::MouseButton b) {
    runtime::InputEvent e;
    e.type = runtime::InputEvent::Type::Mouse;
    e.window = &w;
    e.action = a;
    e.point = p;
    e.button = b;
    // Updated before the event is posted, so a left press reports the button held and its release
    // does not. Moves arrive with the left button named too, and must leave the state alone.
    if (b == ui::MouseButton::Left && a != runtime::MouseAction::Move) leftHeld_ = a == runtime::MouseAction::Down;
    e.leftHeld = leftHeld_;
    game_->loop().post(e);
    settle();
}

void Harness::clickAt(ui::Window& w, ui::Point p) {
    mouse(w, runtime::MouseAction::Down, p, ui::MouseButton::Left);
    mouse(w, runtime::MouseAction::Up, p, ui::MouseButton::Left);
}

ui::Point Harness::centre(std::string_view name) {
    ui::Rect r = element(name).windowRect();
    return {r.left + r.width / 2, r.top + r.height / 2};
}

void Harness::click(std::string_view name) { clickAt(form1().window, centre(name)); }

void Harness::click(std::string_view name, ui::Point offset) {
    ui::Rect r = element(name).windowRect();
    clickAt(form1().window, {r.left + offset.x, r.top + offset.y});
}

void Harness::keyDown(int key) {
    runtime::InputEvent e;
    e.type = runtime::InputEvent::Type::KeyDown;
    e.key.key = key;
    game_->loop().post(e);
    settle();
}

void Harness::keyUp(int key) {
    runtime::InputEvent e;
    e.type = runtime::InputEvent::Type::KeyUp;
    e.key.key = key;
    game_->loop().post(e);
    settle();
}

void Harness::closeErrorBox() {
    runtime::InputEvent e;
    e.type = runtime::InputEvent::Type::CloseBox;
    game_->loop().post(e);
    settle();
}

std::vector<Heard> Harness::sounds() const {
    std::vector<Heard> out;
    for (const auto& r : platform_.recorder().played) out.push_back({r.name, r.mode});
    return out;
}

const ui::Bitmap& Harness::frame(ui::Window& w) {
    w.paint();
    return w.surface();
}

std::filesystem::path shippedFiles() { return PN_SHIPPED_FILES; }

}  // namespace testing_support
