// Painting a full frame of the game window: the room with the pattern board
// open over it, every element drawn.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/game.h"
#include "platform/headless.h"

namespace {

int countShowing(const std::vector<std::unique_ptr<ui::Element>>& list) {
    int n = 0;
    for (const auto& e : list)
        if (e->visible()) n += 1 + countShowing(e->children());
    return n;
}

void FullFrame(benchmark::State& state) {
    platform::HeadlessPlatform machine;
    game::Game game(machine, std::filesystem::temp_directory_path());
    auto& w = game.form1().window;
    w.setVisible(true);
    w.require("Panel4").hide();
    w.require("Panel1").show();
    auto& board = w.require("Panel2");
    board.moveTo(120, 153);
    board.show();
    for (const char* name : {"x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9", "x10", "Bevel1"})
        if (ui::Element* e = w.find(name)) e->show();
    for (auto _ : state) {
        w.invalidateAll();
        benchmark::DoNotOptimize(w.paint());
    }
    state.counters["elements"] = countShowing(w.elements());
}
BENCHMARK(FullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
