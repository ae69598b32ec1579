#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/headless/headless.h"
#include "temp_dir.h"

namespace testing_support {

// A sound as a test names it: the name the game asked for and the mode.
struct Heard {
    std::string name;
    sound::Mode mode;
    friend bool operator==(const Heard&, const Heard&) = default;
};
inline Heard Sync(std::string n) { return {std::move(n), sound::Mode::Sync}; }
inline Heard Async(std::string n) { return {std::move(n), sound::Mode::Async}; }
inline Heard Looped(std::string n) { return {std::move(n), sound::Mode::Loop}; }
void PrintTo(const Heard& h, std::ostream* os);

// The whole program, headless, on a virtual clock: driven by clicks, drags,
// keys and clock advances, and inspected through its elements, painted
// frames, sounds and error boxes.
class Harness {
public:
    explicit Harness(std::filesystem::path dir, ui::Point screen = {1024, 768});
    // A test fails when an error box came up that it never looked at
    // (errorBoxes()), when a handler ended in a programming mistake, or when
    // the alert sounded and it did not expect that.
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    game::Game& game() { return *game_; }
    app::TForm1& form1() { return game_->form1(); }
    app::TForm2& form2() { return game_->form2(); }
    platform::HeadlessPlatform& platform() { return platform_; }
    std::int64_t now() const { return platform_.virtualClock().now(); }
    const std::filesystem::path& dir() const { return dir_; }

    // Lets `ms` of time pass, firing every timer that falls due meanwhile.
    void advance(std::int64_t ms);
    // Handles the queued input and whatever timer is due now.
    void settle();

    ui::Element& element(std::string_view name) { return form1().window.require(name); }
    template <class T>
    T& get(std::string_view name) {
        return form1().window.get<T>(name);
    }

    // Mouse on the game window, in its client coordinates.
    void mouseDown(ui::Point p, ui::MouseButton b = ui::MouseButton::Left) { mouse(form1().window, runtime::MouseAction::Down, p, b); }
    void mouseMove(ui::Point p) { mouse(form1().window, runtime::MouseAction::Move, p, ui::MouseButton::Left); }
    void mouseUp(ui::Point p, ui::MouseButton b = ui::MouseButton::Left) { mouse(form1().window, runtime::MouseAction::Up, p, b); }
    void clickAt(ui::Window& w, ui::Point p);
    // A click in the middle of the named element (or at an offset inside it).
    void click(std::string_view name);
    void click(std::string_view name, ui::Point offset);
    // The middle of the element in window coordinates.
    ui::Point centre(std::string_view name);
    void mouse(ui::Window& w, runtime::MouseAction a, ui::Point p, ui::MouseButton b);

    void keyDown(int key);
    void keyUp(int key);
    void closeErrorBox();

    std::vector<Heard> sounds() const;
    void clearSounds();
    const std::vector<platform::SoundRecord>& soundRecords() const { return platform_.recorder().played; }
    // The error boxes shown so far; looking at them is expecting them.
    std::vector<std::string> errorBoxes();
    // The alert standing in for a sound that can't be played is part of the test.
    void expectAlerts() { alertsExpected_ = true; }

    // The window as it looks now.
    const ui::Bitmap& frame(ui::Window& w);

private:
    std::filesystem::path dir_;
    void failOnUnexpectedAlerts();

    bool leftHeld_ = false;
    std::size_t errorBoxesSeen_ = 0;
    bool alertsExpected_ = false;
    platform::HeadlessPlatform platform_;
    std::unique_ptr<game::Game> game_;
};

// The folder of the game's shipped pictures and sounds.
std::filesystem::path shippedFiles();

}  // namespace testing_support
