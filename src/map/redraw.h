#pragma once
// The galaxy map painter: the map cells, every planet in its owner's colours, and
// the geometry stored in the colour table.
#include "data/colors.h"

namespace vantor {

// Sizes the map from planet.txt, stores the geometry in pairs 45-47 and repaints it.
// The map-to-screen transform that the commands use is in data/colors.h.
void redraw_screen(color_pairs& colors);

}  // namespace vantor
