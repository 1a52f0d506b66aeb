// "Set empire colors" on the large sample (the 45-cell map, 2,000 planets): the
// editor opened, an empire selected, a colour given to it, and the box left, which
// repaints the map; and the editor opened and left at once.
#include <benchmark/benchmark.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "data/colors.h"
#include "general/empire_colors.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "sample_turn.h"

namespace vantor {
namespace {

// The table as the last pass left it.
color_pairs colors{};

void run_editor(benchmark::State& state, std::vector<script_step> steps) {
    steps.insert(steps.begin(), script_step::holding(50));  // while the editor opens
    steps.push_back(script_step::holding(INT_MAX));         // the hand stays outside the box
    sample_turn_copy files{"planet.txt", "empire.txt", "colors.cfg"};
    reset_surface();
    load_colors(colors, 0, 44);
    for (auto _ : state) {
        install_backend(std::make_unique<headless_backend>(script{steps}, 20));
        mouse_pointer().reset();
        change_colors(colors);
        benchmark::ClobberMemory();
    }
    install_backend(nullptr);
}

// Empire 12's button, the yellow swatch, the preview's upper half, then out.
void BM_EmpireColorsEdit(benchmark::State& state) {
    run_editor(state, {script_step::moving(345, 130), script_step::pressing(left_button), script_step::releasing(),
                       script_step::moving(573, 286), script_step::pressing(left_button), script_step::releasing(),
                       script_step::moving(440, 230), script_step::pressing(left_button), script_step::releasing(),
                       script_step::moving(100, 300)});
    if (colors[11][0] != 14) state.SkipWithError("empire 12 did not get yellow");
}
BENCHMARK(BM_EmpireColorsEdit)->Unit(benchmark::kMicrosecond);

void BM_EmpireColorsOpenClose(benchmark::State& state) { run_editor(state, {script_step::moving(100, 300)}); }
BENCHMARK(BM_EmpireColorsOpenClose)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
