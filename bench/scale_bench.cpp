#include <benchmark/benchmark.h>

#include <vector>

#include "platform/shared/scale.h"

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

BENCHMARK_MAIN();
