#pragma once
// The fleet record and the fleet table loaded from the FLEETS section of empire.txt.
namespace vantor {

struct node {
    short number, loc, xloc, yloc, speed, max_speed, ROE;
    short BB, CA, DD, AR, TT, SC, ET;
    short mission, j_fleet, starbase, xend, yend, time, range;
};

constexpr int max_fleets = 500;
using fleet_table = node[max_fleets];

// Fills the table from empire.txt; a missing file is a fatal error ("init", 175).
void load_array(fleet_table& fleet);

}  // namespace vantor

#include <ostream>

namespace vantor {

// The table as CSV: a header, then one row of decimal numbers per fleet.
void write_fleet_csv(std::ostream& out, const fleet_table& fleet);

}  // namespace vantor
