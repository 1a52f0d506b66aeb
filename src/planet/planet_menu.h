#pragma once
// PLANET: the Planet command menu and its commands.
#include "data/colors.h"

namespace vantor {

void Planet(color_pairs& colors);

}  // namespace vantor
