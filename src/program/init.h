#pragma once
// Start-up: the mouse check, the graphics screen, the menu bar, the turn data and the
// welcome box.
#include "data/colors.h"
#include "data/fleet.h"

namespace vantor {

void init(color_pairs& colors, int flag, fleet_table& fleet);

// load_array, and the fatal error ("init", 175) when empire.txt cannot be opened.
void load_fleet_table(fleet_table& fleet);

}  // namespace vantor
