#pragma once
// The colour table: 48 pairs. Pairs 0-24 are the two colours of empires 1-25,
// 25-44 single colours (missions, highlights, ship types, production bands),
// 45-47 the galaxy-map geometry written by every repaint.
namespace vantor {

constexpr int color_pair_count = 48;
constexpr int stored_pair_count = 45;  // pairs 0-44 live in colors.cfg
using color_pairs = short[color_pair_count][2];

// The table also serves as 96 integers in row order: flat index 2p + e.
inline short& flat_color(color_pairs& colors, int f) { return colors[f / 2][f % 2]; }

// Reads pairs first..last from colors.cfg (the numbers before them are read and
// dropped). A file that cannot be opened ends the program as the system does.
void load_colors(color_pairs& colors, int first, int last);
// Writes pairs 0-44; false (and the old file intact) when it cannot.
bool save_colors(const color_pairs& colors);

}  // namespace vantor
