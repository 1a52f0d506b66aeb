// The galaxy map repaint of the large sample turn (45-cell tier, 2,000 planets) and
// the sector picker's scan over it, beside BM_FrameClear.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/colors.h"
#include "platform/headless/headless_backend.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "map/sector.h"
#include "sample_turn.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

// The large planet.txt, and a still hand.
struct large_turn {
    sample_turn_copy files{"planet.txt"};
    large_turn() { install_still_hand(); }
};

void fill_colors(color_pairs& colors) {
    for (int p = 0; p < stored_pair_count; ++p) {
        colors[p][0] = static_cast<short>(p % 15 + 1);
        colors[p][1] = static_cast<short>((p + 7) % 15 + 1);
    }
}

void BM_MapRepaintLarge(benchmark::State& state) {
    large_turn turn;
    color_pairs colors{};
    fill_colors(colors);
    for (auto _ : state) {
        redraw_screen(colors);
        benchmark::ClobberMemory();
    }
    if (geometry(colors).n != 45) state.SkipWithError("not the 45-cell tier");
}
BENCHMARK(BM_MapRepaintLarge)->Unit(benchmark::kMicrosecond);

// The picker's scan over the repainted large map, clicked in the middle: "Info on
// a planet" (two pixel reads at every grid point, frames removed and drawn) and
// "Review a fleet" (four reads per grid point, no fleet on the map).
void BM_PickerScanLarge(benchmark::State& state) {
    large_turn turn;
    color_pairs colors{};
    fill_colors(colors);
    redraw_screen(colors);
    const sector_pick& pick = sector_picks[state.range(0)];
    for (auto _ : state) {
        pick_result r = scan_grid(colors, pick, 320, 240);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PickerScanLarge)->Arg(planet_info_pick)->Arg(fleet_review_pick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
