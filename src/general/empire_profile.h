#pragma once
// The empire profile and the table of the other empires, from empire.txt.
#include "data/colors.h"

namespace vantor {

void empire(color_pairs& colors);
// flag 1: the full list, until a click, then the map repainted; 0: the legend form for
// the empire colour editor, no wait and no repaint.
void other_empires(color_pairs& colors, int flag);

}  // namespace vantor
