#include "fleet/ship_types.h"

namespace vantor {

void display_ships(color_pairs&, fleet_table&) {}
void find_ship(char, const fleet_table&, const color_pairs&) {}

}  // namespace vantor
