#pragma once
// "List your planets": the PLANETS section of empire.txt page by page, with "Next"
// and "Done"; the map is repainted when it closes.
#include "data/colors.h"

namespace vantor {

void list_your_planets(color_pairs& colors);

}  // namespace vantor
