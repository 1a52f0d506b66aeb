#pragma once
// "Show max production": a bar of production bands over the menu bar; a band clicked
// with the left button marks the planets in it, with the right button greys out the
// others.
#include "data/colors.h"

namespace vantor {

// The band bar, until "Done". The caller saves and restores the menu-bar strip.
void show_max(const color_pairs& colors);

// One marking pass over planet.txt for band colour `color` and lower bound `lower`;
// button 1 the left, 0 the right; `letter` the band letter; switch_on 1 for ON.
void display_max_prod(int color, int lower, int button, const color_pairs& colors, const char* letter,
                      int switch_on);

}  // namespace vantor
