#include "fleet/fleet_list.h"

namespace vantor {

int locate_a_fleet(fleet_table&, color_pairs&) { return 0; }
void draw_box() {}
void print_fleet(const fleet_table&, int, const color_pairs&) {}

}  // namespace vantor
