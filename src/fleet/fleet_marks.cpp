#include "fleet/fleet_marks.h"

namespace vantor {

void display_fleets(int, color_pairs&, fleet_table&) {}
void search_array(const fleet_table&, int, int, const color_pairs&) {}

}  // namespace vantor
