#include "general/other_colors.h"

namespace vantor {

void change_mission_colors(color_pairs&) {}
void draw_all_colors(const color_pairs&) {}

}  // namespace vantor
