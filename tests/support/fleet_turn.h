#pragma once
// A small turn for the fleet displays: the 18-cell map without planets, a colour table
// that tells every mission and ship type apart, and the fleets given, in either
// listing style. With the pixels of the figures they draw around a grid point.
#include <string>
#include <utility>
#include <vector>

#include "data/colors.h"
#include "platform/surface.h"
#include "support/empire_listing.h"
#include "support/map_tiers.h"
#include "support/test_support.h"

namespace vantor::test {

// The colours of the turn, by pair and element as colors.cfg holds them. The fleet
// marks are light grey, a colour no mission and no ship type has.
const color_pairs& fleet_turn_colors();

// planet.txt (18 cells, no planets), colors.cfg, report.txt and empire.txt with the fleets.
void write_fleet_turn(const temp_dir& dir, listing_style style, const std::vector<fleet_entry>& fleets);

// A fleet entry at (x, y) with the mission line of code m to (xe, ye), with the
// review's words (for code 4 starbase 1, for 13 the 1st fleet).
fleet_entry fleet_with_mission(int number, int x, int y, int m, int xe, int ye, const std::string& ships = "BB=1");

// The map-to-screen transform of the 18-cell tier, for any cell, from its table row.
inline int screen_x(int x) { return tier18.cw * x + tier18.xoff; }
inline int screen_y(int y) { return 479 - (tier18.ch * y + tier18.yoff); }

using pixel = std::pair<int, int>;

// The pixels of a straight segment (horizontal, vertical or diagonal), both ends.
std::vector<pixel> segment_pixels(int x1, int y1, int x2, int y2);
// The fleet mark's four segments around (x, y): top, right, bottom, left.
std::vector<pixel> fleet_mark_pixels(int x, int y);
// The outline of the square (x - r, y - r)-(x + r, y + r).
std::vector<pixel> square_pixels(int x, int y, int r);

// Every listed pixel of f in colour c; reports the first few that are not.
bool expect_pixels(const frame& f, const std::vector<pixel>& pixels, int c, const char* what);

}  // namespace vantor::test
