// One "Review a fleet" pass on the large sample turn (45-cell map, 500 fleets), their
// marks drawn: the prompt, the scan of the grid, the panel, the match over the fleet
// table, the screen put back. The hand clicks a fleet's mark and leaves the panel at once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/colors.h"
#include "data/fleet.h"
#include "fleet/fleet_review.h"
#include "platform/backend.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "map/marks.h"
#include "map/redraw.h"
#include "sample_turn.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

// The large sample turn.
struct large_turn {
    sample_turn_copy files{"planet.txt", "empire.txt", "colors.cfg"};
};

// Arg: the fleet whose mark is clicked (0: the first of the table, 499: the last,
// so that the match runs over the whole table before the panel shows it).
void BM_ReviewAFleetLarge(benchmark::State& state) {
    large_turn turn;
    install_backend(std::make_unique<looping_hand>(std::vector<looping_hand::step>{{-1, -1, 0}}, 1));  // a still hand
    reset_surface();
    color_pairs colors{};
    load_colors(colors, 0, 44);
    redraw_screen(colors);
    static fleet_table fleet;
    load_array(fleet);
    if (fleet_count(fleet) != max_fleets) {
        state.SkipWithError("the large sample does not hold 500 fleets");
        return;
    }
    const map_geometry g = geometry(colors);
    for (const node& f : used_fleets(fleet)) fleet_mark_shape(g.grid_x(f.xloc), g.grid_y(f.yloc), fleet_mark_color(colors));

    const node& target = fleet[state.range(0)];
    const int x = g.grid_x(target.xloc), y = g.grid_y(target.yloc);
    install_backend(std::make_unique<looping_hand>(
        std::vector<looping_hand::step>{{x, y, 0}, {-1, -1, left_button}, {-1, -1, 0}, {320, 300, 0}}, 8));
    mouse_pointer().reset();
    for (auto _ : state) benchmark::DoNotOptimize(find_fleets(colors, fleet));
    if (get_pixel(x, y - 4) != LIGHTBLUE) state.SkipWithError("the fleet's cell was not picked");
}
BENCHMARK(BM_ReviewAFleetLarge)->Arg(0)->Arg(499)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
