#include "planet/max_production.h"

namespace vantor {

void show_max(const color_pairs&) {}
void display_max_prod(int, int, int, const color_pairs&, const char*, int) {}

}  // namespace vantor
