// The fleet displays on the 500 fleets of the large sample turn (45-cell map): every
// mark with its destination line and dot, the plain marks, one ship type, and
// "Show destination" whole (bar saved and drawn, the drawing, "Done" clicked at once,
// the strip put back).
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/colors.h"
#include "data/fleet.h"
#include "data/turn_file.h"
#include "fleet/fleet_marks.h"
#include "fleet/ship_types.h"
#include "platform/headless/headless_backend.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "sample_turn.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

// The large turn loaded: its fleets and colours, the map painted, a hand doing the
// steps given and then holding for ever.
class large_turn {
public:
    color_pairs colors{};
    fleet_table fleet{};

    explicit large_turn(script hand = {}) : previous_(fs::current_path()) {
        const fs::path large = fs::path(VANTOR_SOURCE_DIR) / "examples/large";
        fs::current_path(large);
        turn_file listing("empire.txt");
        loaded_ = read_fleets(listing, fleet).loaded;
        turn_file cfg("colors.cfg");
        read_colors(cfg, colors, 0, stored_pair_count - 1);
        install_still_hand(std::move(hand));
        REGS reset;
        int33(reset);
        redraw_screen(colors);
    }
    ~large_turn() {
        std::error_code ec;
        fs::current_path(previous_, ec);
    }
    bool whole() const { return loaded_ == max_fleets && geometry(colors).n == 45; }

private:
    fs::path previous_;
    int loaded_ = 0;
};

void BM_FleetDestinationsLarge(benchmark::State& state) {
    large_turn turn;
    for (auto _ : state) {
        draw_fleet_marks(true, turn.colors, turn.fleet);
        benchmark::ClobberMemory();
    }
    if (!turn.whole()) state.SkipWithError("not the 500 fleets on the 45-cell map");
}
BENCHMARK(BM_FleetDestinationsLarge)->Unit(benchmark::kMicrosecond);

void BM_FleetMarksPlainLarge(benchmark::State& state) {
    large_turn turn;
    for (auto _ : state) {
        draw_fleet_marks(false, turn.colors, turn.fleet);
        benchmark::ClobberMemory();
    }
    if (!turn.whole()) state.SkipWithError("not the 500 fleets on the 45-cell map");
}
BENCHMARK(BM_FleetMarksPlainLarge)->Unit(benchmark::kMicrosecond);

void BM_ShipTypeLarge(benchmark::State& state) {
    large_turn turn;
    set_color(WHITE);
    for (auto _ : state) {
        find_ship('E', turn.fleet, turn.colors);
        benchmark::ClobberMemory();
    }
    if (!turn.whole()) state.SkipWithError("not the 500 fleets on the 45-cell map");
}
BENCHMARK(BM_ShipTypeLarge)->Unit(benchmark::kMicrosecond);

// Each pass: the mission bar over the strip, all 500 fleets with destinations, the
// wait loop's first poll finding the hand pressing "Done", the release, the strip put
// back.
void BM_ShowDestinationLarge(benchmark::State& state) {
    large_turn turn;
    for (auto _ : state) {
        state.PauseTiming();
        script hand;
        // The hold step is the poll of the hiding at the start, so the move comes
        // after the program has put the pointer on the bar.
        hand.steps = {script_step::holding(1), script_step::moving(600, 5), script_step::pressing(1),
                      script_step::releasing(), script_step::holding(INT_MAX)};
        install_backend(std::make_unique<headless_backend>(std::move(hand)));
        state.ResumeTiming();
        display_fleets(1, turn.colors, turn.fleet);
        benchmark::ClobberMemory();
    }
    if (!turn.whole()) state.SkipWithError("not the 500 fleets on the 45-cell map");
}
BENCHMARK(BM_ShowDestinationLarge)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
