#pragma once
// Every fleet on the map: a mark in the fleet-mark colour, and in destination mode a
// line to its destination in its mission's colour, with the mission bar.
#include "data/colors.h"
#include "data/fleet.h"

namespace vantor {

// flag 1: destination mode, with the mission bar until "Done"; anything else: the
// marks alone.
void display_fleets(int flag, color_pairs& colors, fleet_table& fleet);

// The mission highlight: every fleet of that mission code redrawn, its mark in the
// fleet-mark colour, its line and dot in `color`.
void search_array(const fleet_table& fleet, int mission, int color, const color_pairs& colors);

}  // namespace vantor
