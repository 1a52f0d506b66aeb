#pragma once
// The four tiers of the galaxy map: how many cells a side, their size, where the
// grid starts, the centres of the first and last columns and rows on the screen,
// and the union of the cell boxes.
#include "data/colors.h"

namespace vantor::test {

struct map_tier {
    short n, cw, ch, xoff, yoff;
    int first_x, last_x;  // centres of columns 1 and n
    int row1_y, rowN_y;   // centres of rows 1 and n
    int x1, y1, x2, y2;   // the union of the cell boxes
};

inline constexpr map_tier tier18{18, 30, 22, 25, 30, 55, 565, 427, 53, 40, 42, 580, 438};
inline constexpr map_tier tier27{27, 20, 16, 25, 0, 45, 565, 463, 47, 35, 39, 575, 471};
inline constexpr map_tier tier36{36, 18, 12, -5, 15, 13, 643, 452, 32, 4, 26, 652, 458};
inline constexpr map_tier tier45{45, 14, 10, 0, -2, 14, 630, 471, 31, 7, 26, 637, 476};

inline constexpr const map_tier* map_tiers[] = {&tier18, &tier27, &tier36, &tier45};

// What a repaint in this tier stores in pairs 45-47.
inline map_geometry geometry_of(const map_tier& t) { return {t.cw, t.ch, t.n, t.xoff, t.yoff}; }

// The screen centre of column x and of row y (1 to n).
inline int centre_x(const map_tier& t, int x) { return t.first_x + (x - 1) * (t.last_x - t.first_x) / (t.n - 1); }
inline int centre_y(const map_tier& t, int y) { return t.row1_y + (y - 1) * (t.rowN_y - t.row1_y) / (t.n - 1); }

}  // namespace vantor::test
