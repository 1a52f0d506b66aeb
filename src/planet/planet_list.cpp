#include "planet/planet_list.h"

namespace vantor {

void list_your_planets(color_pairs&) {}

}  // namespace vantor
