#include <benchmark/benchmark.h>

#include <vector>

#include "platform/shared/scale.h"
#include "platform/web/canvas_frame.h"

// A whole game window made `scale` times larger, as a fully exposed window is
// presented.
static void BM_ScaleUpGameWindow(benchmark::State& state) {
    const int scale = int(state.range(0));
    const ui::Bitmap frame(631, 424, 0x00336699);
    std::vector<ui::Pixel> out;
    for (auto _ : state) {
        platform::scaleArea(frame, {0, 0, 631 * scale, 424 * scale}, platform::Scale::whole(scale), out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ScaleUpGameWindow)->Arg(1)->Arg(2)->Arg(3)->Arg(4);

// The same frame between whole scales (argument: quarters, 5 is 1.25×), as
// a fully exposed window is presented: every screen pixel made anew.
static void BM_ScaleGameWindowInQuarters(benchmark::State& state) {
    const platform::Scale scale = platform::Scale::ofQuarters(int(state.range(0)));
    ui::Bitmap frame(631, 424);
    for (int y = 0; y < 424; ++y)
        for (int x = 0; x < 631; ++x) frame.set(x, y, ui::Pixel((x * 7 + y * 13) % 5 ? 0x00336699 : 0x00FFCC00));
    const ui::Rect dest{0, 0, scale.toScreen(631), scale.toScreen(424)};
    std::vector<ui::Pixel> out;
    for (auto _ : state) {
        platform::scaleArea(frame, dest, scale, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ScaleGameWindowInQuarters)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(10);

// The page's canvas made anew from the game window at a tablet's size: 1024 ×
// 768 CSS pixels at two device pixels each show the game at 3.2456 canvas
// pixels per game pixel (argument: the canvas's width in device pixels).
static void BM_ComposeCanvas(benchmark::State& state) {
    const int width = int(state.range(0)), height = width * 424 / 631;
    ui::Bitmap game(631, 424);
    for (int y = 0; y < 424; ++y)
        for (int x = 0; x < 631; ++x) game.set(x, y, ui::Pixel((x * 7 + y * 13) % 5 ? 0x00336699 : 0x00FFCC00));
    platform::CanvasFrame frame;
    frame.resize({width, height});
    const std::vector<platform::CanvasFrame::Layer> layers{{&game, {0, 0, width, height}}};
    for (auto _ : state) {
        frame.compose({0, 0, width, height}, layers);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_ComposeCanvas)->Arg(1262)->Arg(1190)->Arg(2048);

BENCHMARK_MAIN();
