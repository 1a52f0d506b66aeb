#include "data/fleet.h"

namespace vantor {
// Placeholder until the fleet loader lands.
void load_array(fleet_table& fleet) {
    for (node& n : fleet) n = node{};
}
void write_fleet_csv(std::ostream&, const fleet_table&) {}
}  // namespace vantor
