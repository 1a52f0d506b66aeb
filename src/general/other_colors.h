#pragma once
// "Set other colors": the colours of missions, highlights, production bands and ship
// types, saved to colors.cfg.
#include "data/colors.h"

namespace vantor {

void change_mission_colors(color_pairs& colors);
void draw_all_colors(const color_pairs& colors);

}  // namespace vantor
