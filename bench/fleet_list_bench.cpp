// The fleet list on the large sample turn's 500 fleets: one sort and the page drawn
// after it, as a sort button does; the range order from a picked cell; a page alone.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/colors.h"
#include "data/fleet.h"
#include "data/turn_file.h"
#include "fleet/fleet_list.h"
#include "platform/headless/headless_backend.h"
#include "platform/surface.h"
#include "sample_turn.h"

namespace vantor {
namespace {


// The large sample's fleet table and colours, with a hand that never runs out.
struct large_fleets {
    fleet_table fleet{};
    color_pairs colors{};

    large_fleets() {
        turn_file f;
        f.open_bytes(sample_bytes("empire.txt"));
        read_fleets(f, fleet);
        for (int p = 0; p < stored_pair_count; ++p) {
            colors[p][0] = static_cast<short>(p % 15 + 1);
            colors[p][1] = static_cast<short>((p + 7) % 15 + 1);
        }
        store_geometry(colors, {14, 10, 45, 0, -2});
        install_still_hand();
    }
};

// Each sort in turn from the order the last one left, then the first page.
void BM_FleetListSortAndPage(benchmark::State& state) {
    static large_fleets t;
    if (fleet_count(t.fleet) != max_fleets) state.SkipWithError("the large sample did not load 500 fleets");
    const sort_key keys[] = {sort_key::id, sort_key::location, sort_key::destination, sort_key::mission};
    int k = 0;
    for (auto _ : state) {
        sort_fleets(t.fleet, keys[k++ % 4]);
        print_fleet(t.fleet, 0, t.colors);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * max_fleets);
}
BENCHMARK(BM_FleetListSortAndPage)->Unit(benchmark::kMicrosecond);

// "Range" without the pick: 500 ranges, the range sort, the page.
void BM_FleetListRangeAndPage(benchmark::State& state) {
    static large_fleets t;
    short cell = 0;
    for (auto _ : state) {
        cell = static_cast<short>(cell % 45 + 1);
        sort_by_range_from(t.fleet, pick_result{pick_status::chosen, cell, short(46 - cell), 0, 0});
        print_fleet(t.fleet, 0, t.colors);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * max_fleets);
}
BENCHMARK(BM_FleetListRangeAndPage)->Unit(benchmark::kMicrosecond);

void BM_FleetListLastPage(benchmark::State& state) {
    static large_fleets t;
    for (auto _ : state) {
        print_fleet(t.fleet, 470, t.colors);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FleetListLastPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
