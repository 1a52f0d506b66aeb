#pragma once
// GENERAL: the General command menu and its commands.
#include "data/colors.h"

namespace vantor {

void General(color_pairs& colors);

}  // namespace vantor
