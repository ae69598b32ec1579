// Painting full frames of the game window on each of its screens, and the
// intro's frames against their 100 ms ticks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "harness.h"
#include "player_fixture.h"

namespace {

using testing_support::Harness;

int countShowing(const std::vector<std::unique_ptr<ui::Element>>& list) {
    int n = 0;
    for (const auto& e : list)
        if (e->visible()) n += 1 + countShowing(e->children());
    return n;
}

// A player with the given progress stands in the room; `entry` is then
// clicked, unless empty.
struct Screen {
    testing_support::TempDir dir;
    std::unique_ptr<Harness> h;

    Screen(const std::string& progress, const char* entry) {
        testing_support::linkShippedFiles(dir);
        dir.write("m1.dat", testing_support::savedProgress(progress));
        h = std::make_unique<Harness>(dir.path());
        testing_support::skipIntro(*h);
        h->click("Image17");
        if (*entry) h->click(entry);
    }
};

void FullFrame(benchmark::State& state, const std::string& progress, const char* entry) {
    Screen screen(progress, entry);
    ui::Window& w = screen.h->form1().window;
    for (auto _ : state) {
        w.invalidateAll();
        benchmark::DoNotOptimize(w.paint());
    }
    state.counters["elements"] = countShowing(w.elements());
}
BENCHMARK_CAPTURE(FullFrame, room_every_reward, std::string("11111"), "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullFrame, pattern, std::string("00000"), "Image4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullFrame, shapes, std::string("00000"), "Image20")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullFrame, eggs, std::string("00000"), "Image23")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullFrame, maze, std::string("00000"), "Image25")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullFrame, words, std::string("00000"), "Image26")->Unit(benchmark::kMicrosecond);

// The whole intro, each tick's handler and the splash window's painting
// timed on their own: a frame that takes 100 ms or more drops a tick.
void IntroFrames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double slowest = 0;
    int frames = 0, dropped = 0;
    for (auto _ : state) {
        testing_support::TempDir dir;
        testing_support::linkShippedFiles(dir);
        Harness h(dir.path());
        ui::Window& splash = h.form2().window;
        h.advance(1000);
        frames = 0;
        while (!h.form1().window.visible()) {
            const auto start = Clock::now();
            h.advance(100);
            splash.paint();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            slowest = std::max(slowest, ms);
            dropped += ms >= 100;
            ++frames;
        }
    }
    state.counters["frames"] = frames;
    state.counters["slowest_ms"] = slowest;
    state.counters["dropped"] = dropped;
}
BENCHMARK(IntroFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
