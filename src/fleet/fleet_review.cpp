#include "fleet/fleet_review.h"

namespace vantor {

int find_fleets(const color_pairs&, const fleet_table&) { return 1; }

}  // namespace vantor
