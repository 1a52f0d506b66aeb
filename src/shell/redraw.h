#pragma once
#include "data/colors.h"

namespace vantor {

// Sizes the map from planet.txt, stores the geometry in pairs 45-47 and repaints it.
void redraw_screen(color_pairs& colors);

}  // namespace vantor
