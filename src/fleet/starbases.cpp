#include "fleet/starbases.h"

namespace vantor {

void show_starbases(int, const color_pairs&) {}
int review_starbase(const color_pairs&) { return 1; }

}  // namespace vantor
