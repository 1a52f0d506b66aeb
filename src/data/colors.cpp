#include "data/colors.h"

namespace vantor {
// Placeholder until the colour reader lands.
void load_colors(color_pairs& colors, int first, int last) {
    for (int p = first; p <= last; ++p) colors[p][0] = colors[p][1] = 1;
}
bool save_colors(const color_pairs&) { return false; }
}  // namespace vantor
