// One marking pass of "Show max production" over the 2,000 planets of the large
// sample turn, with each mouse button, on the repainted map.
#include <benchmark/benchmark.h>

#include "data/colors.h"
#include "planet/max_production.h"
#include "map/redraw.h"
#include "sample_turn.h"

namespace vantor {
namespace {

void fill_colors(color_pairs& colors) {
    for (int p = 0; p < stored_pair_count; ++p) {
        colors[p][0] = static_cast<short>(p % 15 + 1);
        colors[p][1] = static_cast<short>((p + 7) % 15 + 1);
    }
}

void BM_MaxProductionPassLarge(benchmark::State& state) {
    sample_turn_copy files{"planet.txt"};
    install_still_hand();
    color_pairs colors{};
    fill_colors(colors);
    redraw_screen(colors);
    const int button = static_cast<int>(state.range(0));
    for (auto _ : state) {
        display_max_prod(band_color(colors, 4), 70, button, colors, "e", 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MaxProductionPassLarge)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
