#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scale.h"

// A whole game window made `scale` times larger, as a fully exposed window is
// presented.
static void BM_ScaleUpGameWindow(benchmark::State& state) {
    const int scale = int(state.range(0));
    const ui::Bitmap frame(631, 424, 0x00336699);
    std::vector<ui::Pixel> out;
    for (auto _ : state) {
        platform::scaleUp(frame, {0, 0, 631, 424}, scale, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ScaleUpGameWindow)->Arg(1)->Arg(2)->Arg(3)->Arg(4);

BENCHMARK_MAIN();
