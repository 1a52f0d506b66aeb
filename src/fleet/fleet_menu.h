#pragma once
// FLEET: the Fleet command menu and its commands.
#include "data/colors.h"
#include "data/fleet.h"

namespace vantor {

void Fleet(color_pairs& colors, fleet_table& fleet);

}  // namespace vantor
