#pragma once
// "Set empire colors": the two colours of every empire, saved to colors.cfg.
#include "data/colors.h"

namespace vantor {

void change_colors(color_pairs& colors);
// flag 1: the 25 empire buttons and their markers; 0: the markers only.
void update_screen(const color_pairs& colors, int flag);

}  // namespace vantor
