// "Set other colors" on the large sample turn: the items alone (draw_all_colors), and
// the whole command from the opening to the repainted 45-cell map, once with a pick,
// an item and "Save", once with "Reset".
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "data/colors.h"
#include "general/other_colors.h"
#include "platform/headless/headless_backend.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "sample_turn.h"

namespace vantor {
namespace {

constexpr int polls_per_step = 128;  // every pass of the editor sees each step

void BM_OtherColorsDrawAll(benchmark::State& state) {
    sample_turn_copy files{"colors.cfg"};
    color_pairs colors{};
    install_still_hand();
    load_colors(colors, 0, stored_pair_count - 1);
    for (auto _ : state) {
        draw_all_colors(colors);
        benchmark::ClobberMemory();
    }
}

void click(script& hand, int x, int y) {
    hand.steps.push_back(script_step::moving(x, y));
    hand.steps.push_back(script_step::pressing(1));
    hand.steps.push_back(script_step::releasing());
}

// The command as the General menu calls it, with the pointer on "Set other colors".
void run_command(benchmark::State& state, bool reset) {
    sample_turn_copy files{"planet.txt", "colors.cfg"};
    color_pairs colors{};
    install_still_hand();
    load_colors(colors, 0, stored_pair_count - 1);
    redraw_screen(colors);
    for (auto _ : state) {
        script hand;
        hand.steps.push_back(script_step::moving(100, 110));
        if (reset) {
            click(hand, 455, 74);
        } else {
            click(hand, 120, 46);   // cyan
            click(hand, 175, 228);  // "Fleet highlight"
            click(hand, 175, 74);   // "Save"
        }
        hand.steps.push_back(script_step::moving(320, 450));
        hand.steps.push_back(script_step::holding(1 << 30));
        install_backend(std::make_unique<headless_backend>(std::move(hand), polls_per_step));
        change_mission_colors(colors);
        benchmark::ClobberMemory();
    }
    if (geometry(colors).n != 45) state.SkipWithError("not the 45-cell tier");
}

void BM_OtherColorsSaveCommandLarge(benchmark::State& state) { run_command(state, false); }
void BM_OtherColorsResetCommandLarge(benchmark::State& state) { run_command(state, true); }

BENCHMARK(BM_OtherColorsDrawAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OtherColorsSaveCommandLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OtherColorsResetCommandLarge)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
