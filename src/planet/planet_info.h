#pragma once
// "Info on a planet", one pass: pick a planet on the map, read its row of planet.txt
// in a box across the top of the screen.
#include "data/colors.h"

namespace vantor {

// Always 1.
int locate_planet(const color_pairs& colors);

}  // namespace vantor
