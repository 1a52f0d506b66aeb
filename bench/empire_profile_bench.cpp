// "Other empires" and "Empire profile" on the large sample turn (a 3,000-line
// empire.txt whose other-empires table of 25 empires comes last): the readers alone
// from the top of the file, and the whole list command from the file's opening to the
// repainted 45-cell map, closed by a click.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/colors.h"
#include "data/empire_tables.h"
#include "data/turn_file.h"
#include "general/empire_profile.h"
#include "platform/headless/headless_backend.h"
#include "map/redraw.h"
#include "sample_turn.h"

namespace vantor {
namespace {


void BM_OtherEmpiresReaderLarge(benchmark::State& state) {
    const std::string bytes = sample_bytes("empire.txt");
    std::size_t lines = 0;
    for (auto _ : state) {
        turn_file f;
        f.open_bytes(bytes);
        const other_empires_table t = read_other_empires(f);
        lines = t.lines.size();
        benchmark::DoNotOptimize(t);
    }
    if (lines != 25) state.SkipWithError("not the 25 empires of the sample");
}
BENCHMARK(BM_OtherEmpiresReaderLarge)->Unit(benchmark::kMicrosecond);

void BM_ProfileReaderLarge(benchmark::State& state) {
    const std::string bytes = sample_bytes("empire.txt");
    std::size_t lines = 0;
    for (auto _ : state) {
        turn_file f;
        f.open_bytes(bytes);
        const auto profile = read_profile(f);
        lines = profile.size();
        benchmark::DoNotOptimize(profile);
    }
    if (lines == 0) state.SkipWithError("no profile in the sample");
}
BENCHMARK(BM_ProfileReaderLarge)->Unit(benchmark::kMicrosecond);

// The whole command: drawn at the first poll, clicked at the next (the legend form does
// not wait for it), the map cleared and painted again.
void run_closed_by_a_click(benchmark::State& state, void (*command)(color_pairs&)) {
    time_command_closed_by_a_click(state, 320, 400, command);
}

void BM_OtherEmpiresCommandLarge(benchmark::State& state) {
    run_closed_by_a_click(state, [](color_pairs& c) { other_empires(c, 1); });
}
BENCHMARK(BM_OtherEmpiresCommandLarge)->Unit(benchmark::kMicrosecond);

void BM_OtherEmpiresLegendLarge(benchmark::State& state) {
    run_closed_by_a_click(state, [](color_pairs& c) { other_empires(c, 0); });
}
BENCHMARK(BM_OtherEmpiresLegendLarge)->Unit(benchmark::kMicrosecond);

void BM_EmpireProfileCommandLarge(benchmark::State& state) {
    run_closed_by_a_click(state, empire);
}
BENCHMARK(BM_EmpireProfileCommandLarge)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
