#include "planet/planet_info.h"

namespace vantor {

int locate_planet(const color_pairs&) { return 1; }

}  // namespace vantor
