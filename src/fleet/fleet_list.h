#pragma once
// "Find/List fleets": the fleet table 30 rows a page, sorted by a key or by distance
// from a picked sector; a chosen fleet is shown on the map.
#include "data/colors.h"
#include "data/fleet.h"

namespace vantor {

// The selected record's index, or the page top when none was selected.
int locate_a_fleet(fleet_table& fleet, color_pairs& colors);

// The list's frame, its seven buttons and the column headings.
void draw_box();
// One page of 30 rows from record `top` on.
void print_fleet(const fleet_table& fleet, int top, const color_pairs& colors);

}  // namespace vantor
