#include "general/empire_colors.h"

namespace vantor {

void change_colors(color_pairs&) {}
void update_screen(const color_pairs&, int) {}

}  // namespace vantor
