// Counts the ticks of a 125 ms timer, the beetle's, over real minutes: the
// game's own runner waits for it on the real clock and presents the frame
// each tick moves, as in the maze. Nothing else runs, so nothing blocks it.
// Usage (on an X display): bench_timer_ticks [seconds]
#include <cstdio>
#include <cstdlib>

#include "app/unit1.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/desktop_runner.h"
#include "runtime/event_loop.h"
#include "ui/panel.h"

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    constexpr int interval = 125;
    platform::DesktopPlatform machine({app::TForm1::clientWidth, app::TForm1::clientHeight}, platform::Scale::whole(1));
    runtime::EventLoop loop(machine.clock());
    ui::Window splash("Form2", 640, 480, ui::colors::black);
    ui::Window game("Form1", 631, 424, ui::colors::white);
    ui::Panel& beetle = game.add<ui::Panel>(nullptr, "kafer", ui::Rect{11, 188, 20, 20}, ui::colors::black);
    loop.addWindow(splash);
    loop.addWindow(game);
    splash.setVisible(true);
    game.setVisible(true);
    platform::DesktopRunner runner(machine, loop, splash, game, ui::Bitmap(), [&loop] { loop.quit(1); });

    // the last tick that may count is due at `seconds` exactly; the loop ends
    // half an interval later so that a tick a little late still counts
    const std::int64_t start = loop.clock().now();
    const std::int64_t end = start + std::int64_t(seconds) * 1000 + interval / 2;
    long ticks = 0;
    std::int64_t last = start;
    runtime::Timer timer4(loop.scheduler(), "Timer4", interval, true);
    timer4.onTimer = [&] {
        const std::int64_t now = loop.clock().now();
        if (now > end) {
            loop.quit(0);
            return;
        }
        ++ticks;
        last = now;
        beetle.setLeft(beetle.left() == 11 ? 13 : 11);
    };
    const int status = runner.run();
    std::printf("%ld ticks of %d ms in %d s (expected %d); the last %lld ms after the start\n", ticks, interval, seconds,
                seconds * 1000 / interval, static_cast<long long>(last - start));
    return status;
}
