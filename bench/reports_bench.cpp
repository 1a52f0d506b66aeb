// The reports on the large sample turn (2,501 reports over 620 sectors in a 450 KB
// report.txt, the 45-cell map): "Show all reports" from the file's opening to the last
// mark, the reader's pass over every block alone, and one page of "Read all reports"
// from the marks to the closed box, "Done" clicked on the first block.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/colors.h"
#include "data/reports.h"
#include "data/turn_file.h"
#include "general/reports.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "sample_turn.h"

namespace vantor {
namespace {


void BM_ShowReportsLarge(benchmark::State& state) {
    sample_turn_copy files{"planet.txt", "report.txt"};
    color_pairs colors{};
    install_still_hand();
    redraw_screen(colors);
    for (auto _ : state) {
        show_reports(colors);
        benchmark::ClobberMemory();
    }
    if (geometry(colors).n != 45) state.SkipWithError("not the 45-cell tier");
}
BENCHMARK(BM_ShowReportsLarge)->Unit(benchmark::kMicrosecond);

// Every block found and read, as "Read all reports" meets them, without drawing.
void BM_AllReportsLarge(benchmark::State& state) {
    const std::string bytes = sample_bytes("report.txt");
    std::size_t count = 0;
    for (auto _ : state) {
        turn_file leading, trailing;
        leading.open_bytes(bytes);
        trailing.open_bytes(bytes);
        count = all_reports(leading, trailing).size();
        benchmark::DoNotOptimize(count);
    }
    if (count != 2501) state.SkipWithError("not the 2,501 reports of the sample");
}
BENCHMARK(BM_AllReportsLarge)->Unit(benchmark::kMicrosecond);

// "Read all reports": the marks, the scan around the pointer, the box and its first
// block, "Done", the box cleared and the menu bar drawn again.
void BM_ReadAllReportsFirstPageLarge(benchmark::State& state) {
    sample_turn_copy files{"planet.txt", "report.txt"};
    color_pairs colors{};
    install_still_hand();
    redraw_screen(colors);
    // The hand rests on "Done" (the box's confinement holds it there), presses, lets go.
    install_backend(std::make_unique<looping_hand>(
        std::vector<looping_hand::step>{{600, 140, 0}, {600, 140, left_button}, {600, 140, 0}}, 2));
    for (auto _ : state) {
        read_reports(1, colors);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadAllReportsFirstPageLarge)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
