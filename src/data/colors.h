#pragma once
// The colour table: 48 pairs. Pairs 0-24 are the two colours of empires 1-25,
// 25-44 single colours (missions, highlights, ship types, production bands),
// 45-47 the galaxy-map geometry written by every repaint.
#include <string>

namespace vantor {

class turn_file;

constexpr int color_pair_count = 48;
constexpr int stored_pair_count = 45;  // pairs 0-44 live in colors.cfg
using color_pairs = short[color_pair_count][2];

// The table also serves as 96 integers in row order: flat index 2p + e.
inline short& flat_color(color_pairs& colors, int f) { return colors[f / 2][f % 2]; }

// Reads pairs first..last from colors.cfg (the numbers before them are read and
// dropped). A file that cannot be opened ends the program as the system does:
// "error reading colors.cfg" on the console, status 1.
void load_colors(color_pairs& colors, int first, int last);
// Writes pairs 0-44; false (and the old file intact) when it cannot.
bool save_colors(const color_pairs& colors);

// The reading rules of load_colors on an open file (tests and fuzzing):
// - the numbers of the pairs before `first` are read and dropped as they are (no 0-to-1 rule);
// - each element of pairs first..last takes the next number, a 0 stored as 1;
// - once a read fails (the numbers run out, or text that is not a number), every
//   remaining element takes the last value read, after the 0-to-1 rule; when no number
//   at all was read before, that value is 1 (as if a 0 had been read);
// - numbers after the ones needed are ignored.
// first and last are kept to pairs 0-44; pairs outside first..last are not touched.
void read_colors(turn_file& file, color_pairs& colors, int first, int last);

// The exact bytes save_colors writes: 45 lines "%d %d" CR LF, pairs 0-44.
std::string colors_file_text(const color_pairs& colors);

}  // namespace vantor
