#include "shell/redraw.h"

namespace vantor {
// Placeholder until the map painter lands.
void redraw_screen(color_pairs& colors) {
    colors[45][0] = 30; colors[45][1] = 22; colors[46][0] = 18; colors[46][1] = 0;
    colors[47][0] = 25; colors[47][1] = 30;
}
}  // namespace vantor
