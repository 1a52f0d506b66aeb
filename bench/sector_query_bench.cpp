// The inspector's query on the large sample turn (2,000 planets, 500 fleets, 64
// starbases, 2,501 reports): the records of one sector, for a crowded sector and for
// an empty one, and the pixel-to-cell step the pointer takes first.
#include <benchmark/benchmark.h>

#include "sample_turn.h"
#include "turn/sector_query.h"

namespace vantor {
namespace {

const turn_model& large_turn() {
    static const turn_model t = load_turn(sample_dir());
    return t;
}

// The sector where the sample's first fleet stands: planets, fleets and reports.
void BM_SectorQueryLarge(benchmark::State& state) {
    const turn_model& t = large_turn();
    const short x = t.fleets.at(0).xloc, y = t.fleets.at(0).yloc;
    std::size_t found = 0;
    for (auto _ : state) {
        const sector_records r = records_in_sector(t, x, y);
        found = r.planets.size() + r.fleets.size() + r.starbases.size() + r.reports.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["records"] = double(found);
}
BENCHMARK(BM_SectorQueryLarge)->Unit(benchmark::kMicrosecond);

void BM_SectorQueryLargeEmptyCell(benchmark::State& state) {
    const turn_model& t = large_turn();
    for (auto _ : state) benchmark::DoNotOptimize(records_in_sector(t, 0, 0).empty());
}
BENCHMARK(BM_SectorQueryLargeEmptyCell)->Unit(benchmark::kMicrosecond);

void BM_CellAtPixel(benchmark::State& state) {
    const map_geometry g = geometry(large_turn().colors);
    map_cell cell;
    int px = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cell_at_pixel(g, px, 240, cell));
        px = (px + 7) % 640;
    }
}
BENCHMARK(BM_CellAtPixel);

}  // namespace
}  // namespace vantor
