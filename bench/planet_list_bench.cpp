// "List your planets" on the large sample turn (a 330-planet, 30-page PLANETS list in
// a 3,000-line empire.txt): the walk to the first page and the page alone, "Next"'s
// page break and the page after it, and the whole command from the file's opening
// to the repainted 45-cell map, closed with "Done".
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/colors.h"
#include "data/planet_list.h"
#include "data/turn_file.h"
#include "planet/planet_list.h"
#include "platform/headless/headless_backend.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "sample_turn.h"

namespace vantor {
namespace {


// From the top of the file: the style line, the title, the first 'P' line, one page.
void BM_PlanetListFirstPageLarge(benchmark::State& state) {
    const std::string bytes = sample_bytes("empire.txt");
    planet_page page;
    for (auto _ : state) {
        turn_file f;
        f.open_bytes(bytes);
        planet_list list{f};
        open_planet_list(list);
        read_planet_page(list, page);
        benchmark::DoNotOptimize(page);
    }
    if (page.count != page_rows) state.SkipWithError("not a full first page");
}
BENCHMARK(BM_PlanetListFirstPageLarge)->Unit(benchmark::kMicrosecond);

// Every page of the list, one "Next" after another, to the next section.
void BM_PlanetListAllPagesLarge(benchmark::State& state) {
    const std::string bytes = sample_bytes("empire.txt");
    int pages = 0;
    for (auto _ : state) {
        turn_file f;
        f.open_bytes(bytes);
        planet_list list{f};
        open_planet_list(list);
        planet_page page;
        pages = 0;
        do {
            read_planet_page(list, page);
            ++pages;
            drop_page_break(list);
        } while (!list.ended && !at_next_section(list));
        benchmark::DoNotOptimize(page);
    }
    if (pages != 30) state.SkipWithError("not the 30 pages of the sample");
}
BENCHMARK(BM_PlanetListAllPagesLarge)->Unit(benchmark::kMicrosecond);

// The whole command: a hand that clicks "Done" as soon as the first page is shown.
void BM_PlanetListCommandLarge(benchmark::State& state) {
    time_command_closed_by_a_click(state, 610, 391, list_your_planets);
}
BENCHMARK(BM_PlanetListCommandLarge)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
