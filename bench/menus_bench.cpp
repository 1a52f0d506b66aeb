// The three command menus on the large sample turn, each opened by a click on its
// menu-bar button and closed by the pointer leaving its box: the button pressed and
// raised, the screen under the box saved, the box drawn, its first poll, the screen
// put back. And "Show fleets/ships" whole: the 500 plain marks, the ship-type bar,
// "Done" clicked at once, the strip put back.
#include <climits>
#include <memory>

#include "data/fleet.h"
#include "fleet/fleet_marks.h"
#include "fleet/fleet_menu.h"
#include "fleet/ship_types.h"
#include "general/general_menu.h"
#include "planet/planet_menu.h"
#include "sample_turn.h"

namespace vantor {
namespace {

// The hand on the menu-bar button at (x, 13), pressing and releasing it, then away
// below every box.
std::vector<script_step> open_and_leave(int x) {
    return {script_step::moving(x, 13), script_step::pressing(1), script_step::releasing(),
            script_step::moving(320, 400)};
}

fleet_table& large_fleets() {
    static fleet_table fleet;
    if (fleet_count(fleet) == 0) {
        sample_turn_copy files{"empire.txt"};
        load_array(fleet);
    }
    return fleet;
}

void BM_FleetMenuOpenCloseLarge(benchmark::State& state) {
    large_fleets();
    time_command_under_a_hand(state, open_and_leave(200), [](color_pairs& c) { Fleet(c, large_fleets()); });
    if (fleet_count(large_fleets()) != max_fleets) state.SkipWithError("not the 500 fleets of the sample");
}
BENCHMARK(BM_FleetMenuOpenCloseLarge)->Unit(benchmark::kMicrosecond);

void BM_GeneralMenuOpenCloseLarge(benchmark::State& state) {
    time_command_under_a_hand(state, open_and_leave(83), [](color_pairs& c) { General(c); });
}
BENCHMARK(BM_GeneralMenuOpenCloseLarge)->Unit(benchmark::kMicrosecond);

void BM_PlanetMenuOpenCloseLarge(benchmark::State& state) {
    time_command_under_a_hand(state, open_and_leave(146), [](color_pairs& c) { Planet(c); });
}
BENCHMARK(BM_PlanetMenuOpenCloseLarge)->Unit(benchmark::kMicrosecond);

// "Done" at (600, 5) pressed once the bar is drawn (the two hidings before it poll
// once each) and held over a pass of the bar's loop, so that its own poll sees it.
void BM_ShowFleetsShipsLarge(benchmark::State& state) {
    large_fleets();
    const std::vector<script_step> done = {script_step::moving(600, 5), script_step::holding(1),
                                           script_step::pressing(1), script_step::holding(20),
                                           script_step::releasing()};
    time_command_under_a_hand(state, done, [](color_pairs& c) {
        display_fleets(0, c, large_fleets());
        display_ships(c, large_fleets());
    });
    if (fleet_count(large_fleets()) != max_fleets) state.SkipWithError("not the 500 fleets of the sample");
}
BENCHMARK(BM_ShowFleetsShipsLarge)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
