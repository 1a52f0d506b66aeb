#include "general/empire_profile.h"

namespace vantor {

void empire(color_pairs&) {}
void other_empires(color_pairs&, int) {}

}  // namespace vantor
