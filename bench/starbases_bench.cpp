// "Show Starbases" and the red "Show destination" on the large sample turn (64
// starbases near the end of a 2,300-line empire.txt), over the repainted 45-cell map,
// the STARBASES walk alone on the same bytes, and one "Review a Starbase" pass.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/colors.h"
#include "data/starbases.h"
#include "data/turn_file.h"
#include "fleet/starbases.h"
#include "platform/mouse_driver.h"
#include "platform/headless/headless_backend.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "sample_turn.h"

namespace vantor {
namespace {


// The large planet.txt and empire.txt, and a still hand.
// The starbase pair (14 highlight, 13 plain) over an otherwise empty table, and
// the map drawn with it.
void draw_map_for_starbases(color_pairs& colors) {
    colors[33][0] = 14;
    colors[33][1] = 13;
    redraw_screen(colors);
}

struct large_turn {
    sample_turn_copy files{"planet.txt", "empire.txt"};
    large_turn() { install_still_hand(); }
};

void BM_ShowStarbasesLarge(benchmark::State& state) {
    large_turn turn;
    color_pairs colors{};
    draw_map_for_starbases(colors);
    const int flag = int(state.range(0));
    for (auto _ : state) {
        show_starbases(flag, colors);
        benchmark::ClobberMemory();
    }
    if (geometry(colors).n != 45) state.SkipWithError("not the 45-cell tier");
}
BENCHMARK(BM_ShowStarbasesLarge)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StarbaseWalkLarge(benchmark::State& state) {
    const std::string bytes = sample_bytes("empire.txt");
    int count = 0;
    for (auto _ : state) {
        turn_file f;
        f.open_bytes(bytes);
        starbase_section section{f};
        open_starbase_section(section);
        starbase sb;
        count = 0;
        while (next_starbase(section, sb)) ++count;
        benchmark::DoNotOptimize(count);
    }
    if (count != 64) state.SkipWithError("not the 64 starbases of the sample");
}
BENCHMARK(BM_StarbaseWalkLarge)->Unit(benchmark::kMicrosecond);

// One pass of "Review a Starbase": the plain marks, the prompt, the scan of the grid,
// the red highlight, the panel and its walk of the section, the strip put back. The
// hand clicks the first starbase's mark and leaves the panel at once.
void BM_ReviewAStarbaseLarge(benchmark::State& state) {
    large_turn turn;
    color_pairs colors{};
    draw_map_for_starbases(colors);
    turn_file listing;
    starbase_section section{listing};
    starbase first;
    if (!listing.open("empire.txt") || !open_starbase_section(section) || !next_starbase(section, first)) {
        state.SkipWithError("no starbase in the sample");
        return;
    }
    listing.close();
    const map_geometry g = geometry(colors);
    const int x = g.grid_x(first.x), y = g.grid_y(first.y);
    install_backend(std::make_unique<looping_hand>(
        std::vector<looping_hand::step>{{x, y, 0}, {-1, -1, left_button}, {-1, -1, 0}, {320, 300, 0}}, 8));
    mouse_pointer().reset();
    for (auto _ : state) {
        show_starbases(0, colors);
        benchmark::DoNotOptimize(review_starbase(colors));
    }
    if (get_pixel(x, y - 4) != RED) state.SkipWithError("the starbase's cell was not picked");
}
BENCHMARK(BM_ReviewAStarbaseLarge)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
