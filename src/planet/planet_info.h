#pragma once
// "Info on a planet", one pass: pick a planet on the map, read its row of planet.txt
// in a box across the top of the screen.
#include "data/colors.h"

namespace vantor {

class turn_file;

// The row text: 73 characters and the terminator.
constexpr int row_text_size = 74;

// What the info box shows: the coordinates and the rest of the row after them.
struct planet_info_row {
    short x = 0, y = 0;
    char text[row_text_size] = {};
};

// Every line of the file, from its start, is tried for a row start "x?y" equal to
// (mx, my); the first line's numbers are read but never compared. When one matches,
// out holds the coordinates and the row text as the box shows it, and the file
// stands after that text. False when the file ends first; out is then left alone.
bool find_planet_row(turn_file& file, short mx, short my, planet_info_row& out);

// The row text as the box shows it: a 73rd character before '9' in the character
// order (a digit 0 to 8, a blank, the line end) cuts it to 72, '9' or anything after
// it stays; a line feed at the end is not shown.
void cut_row_text(char* text);

// Always 1.
int locate_planet(const color_pairs& colors);

}  // namespace vantor
