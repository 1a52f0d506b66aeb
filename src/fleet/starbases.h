#pragma once
// The player's starbases, read from the STARBASES section of empire.txt each time.
#include "data/colors.h"

namespace vantor {

class turn_file;

// flag 1: also a line to each starbase's destination.
void show_starbases(int flag, const color_pairs& colors);

// "Review a Starbase", one pass. 1 when the pick was cancelled or the panel was
// shown, 0 when the section gave nothing to show.
int review_starbase(const color_pairs& colors);

// Opens empire.txt for the starbase commands. When it is gone (it was there at
// start-up), one line on standard error and the fatal stop of this module.
void open_empire_listing(turn_file& file);

}  // namespace vantor
