#pragma once
// "Review a fleet", one pass: pick a fleet mark, read every fleet of that cell in the
// details panel.
#include "data/colors.h"
#include "data/fleet.h"

namespace vantor {

// Always 1.
int find_fleets(const color_pairs& colors, const fleet_table& fleet);

}  // namespace vantor
