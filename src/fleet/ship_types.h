#pragma once
// The ship-type bar: a part of the 9 x 9 outline around every fleet that has ships of
// a chosen type, in that type's colour.
#include "data/colors.h"
#include "data/fleet.h"

namespace vantor {

void display_ships(color_pairs& colors, fleet_table& fleet);

// The segments of ship letter `ship` ("B", "C", "D", "A", "T", "S", "E") around every
// fleet with ships of that type, in the current drawing colour.
void find_ship(char ship, const fleet_table& fleet, const color_pairs& colors);

}  // namespace vantor
