#pragma once
// "Find/List fleets": the fleet table 30 rows a page, sorted by a key or by distance
// from a picked sector; a chosen fleet is shown on the map.
#include <string>

#include "data/colors.h"
#include "data/fleet.h"
#include "map/sector.h"

namespace vantor {

// The selected record's index, or the page top when none was selected.
int locate_a_fleet(fleet_table& fleet, color_pairs& colors);

// The list's frame, its seven buttons and the column headings.
void draw_box();
// One page of 30 rows from record `top` on.
void print_fleet(const fleet_table& fleet, int top, const color_pairs& colors);

constexpr int rows_per_page = 30;

// Record k holds a fleet: it lies before the first record whose number is 0, and
// inside the table.
bool is_used(const fleet_table& fleet, int k);

// "Pg Down": one row at a time, at most 29, while the record below the bottom row
// is used; so the last page ends with the last fleet in its bottom row.
int page_down_top(const fleet_table& fleet, int top);
// "Pg Up": 30 records back, but not below 0.
int page_up_top(int top);

enum class sort_key { id, location, destination, mission, range };

// Sorts the used records in place, ascending and stable:
//   id           number
//   location     xloc, then yloc
//   destination  xend, then time, then yend
//   mission      mission, then time
//   range        range
void sort_fleets(fleet_table& fleet, sort_key key);

// The distance in map cells from (ox, oy) to the fleet's cell: along an axis the
// difference itself, otherwise the square root truncated toward zero. Kept to
// 0..32767 whatever the coordinates.
short fleet_range(short ox, short oy, const node& f);

// "Range": every used record's range from the picked cell, then the range order.
// A pick that chose no cell leaves ranges and order as they were; false then.
bool sort_by_range_from(fleet_table& fleet, const pick_result& origin);

// A row's orders column: the short mission name, with the starbase guarded or the
// fleet to join; empty for a code outside 0-15.
std::string orders_text(const node& f);
// A row's one colour: its mission colour; white for a code outside 0-15.
short row_color(const node& f, const color_pairs& colors);

}  // namespace vantor
