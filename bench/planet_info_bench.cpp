// "Info on a planet" on the large sample turn (45-cell map, a 4,300-line planet.txt
// whose head indexes all 2,000 planets by name before the list by coordinates). The
// search alone on the file's bytes, and one whole pass: the prompt, the scan of the
// grid, the search, the info box, the wait, the screen put back.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/colors.h"
#include "data/turn_file.h"
#include "planet/planet_info.h"
#include "platform/backend.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "sample_turn.h"

namespace vantor {
namespace {


struct searched_cell {
    short x, y;
    bool found;
};

// 45,45: the last row of the file, listed in the head's index at line 92; 14,10: the
// match found latest, at line 2,160; 1,6: no row, so every line of the file is read.
constexpr searched_cell cells[] = {{45, 45, true}, {14, 10, true}, {1, 6, false}};

void BM_FindPlanetRowLarge(benchmark::State& state) {
    const std::string bytes = sample_bytes("planet.txt");
    const searched_cell& cell = cells[state.range(0)];
    bool found = false;
    for (auto _ : state) {
        turn_file f;
        f.open_bytes(bytes);
        planet_info_row row;
        found = find_planet_row(f, cell.x, cell.y, row);
        benchmark::DoNotOptimize(row);
    }
    if (found != cell.found) state.SkipWithError("the search did not end as the sample says");
}
BENCHMARK(BM_FindPlanetRowLarge)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The hand clicks the planet of the latest match, then leaves the box at once.
void BM_LocatePlanetLarge(benchmark::State& state) {
    sample_turn_copy files{"planet.txt", "colors.cfg"};
    install_still_hand();
    color_pairs colors{};
    load_colors(colors, 0, 44);
    redraw_screen(colors);
    const map_geometry g = geometry(colors);
    if (g.n != 45) {
        state.SkipWithError("not the 45-cell tier");
        return;
    }
    const int x = g.grid_x(14), y = g.grid_y(10);
    install_backend(std::make_unique<looping_hand>(
        std::vector<looping_hand::step>{{x, y, 0}, {-1, -1, left_button}, {-1, -1, 0}, {320, 300, 0}}, 8));
    mouse_pointer().reset();
    for (auto _ : state) benchmark::DoNotOptimize(locate_planet(colors));
    if (get_pixel(x - 5, y - 5) != LIGHTRED) state.SkipWithError("the planet was not picked");
}
BENCHMARK(BM_LocatePlanetLarge)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
