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

// The colour of a fleet's destination line and dot in the full destination view:
// its mission's colour for codes 1 to 15; the fleet-mark colour for 0 (no orders)
// and for any code the game does not have.
short destination_color(const color_pairs& colors, int mission);

// The drawing of display_fleets without the pointer or the bar: every fleet's mark,
// and with destinations its line and dot.
void draw_fleet_marks(bool with_destinations, const color_pairs& colors, const fleet_table& fleet);

}  // namespace vantor
