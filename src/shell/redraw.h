#pragma once
#include "data/colors.h"

namespace vantor {

// Sizes the map from planet.txt, stores the geometry in pairs 45-47 and repaints it.
void redraw_screen(color_pairs& colors);

// The grid point of map cell (x, y) with the geometry of the last repaint, in the
// 16-bit arithmetic of the DOS program: x = cw*x + xoff, y = 479 - (ch*y + yoff).
inline short grid_x(const color_pairs& colors, short x) {
    return static_cast<short>(colors[45][0] * x + colors[47][0]);
}
inline short grid_y(const color_pairs& colors, short y) {
    return static_cast<short>(479 - (colors[45][1] * y + colors[47][1]));
}

}  // namespace vantor
