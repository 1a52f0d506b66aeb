#pragma once
#include <string>

#include "turn/sector_query.h"

namespace vantor {

// The window title's line for what is under the pointer (px, py).
std::string describe_pointer(int px, int py);

// Off the map, the turn: "Kestrel Throne, Turn 57, Year 2688", the empire named by the
// other-empires table ("Empire 7" where it is not), as far as the files state it;
// empty when they state nothing. UTF-8.
std::string turn_line(const turn_model& turn);

// Over a map cell: the sector's line, and where "Info on a planet" would pick a
// planet of another cell for a click at (px, py), that one too:
// "(11,41) · Info on a planet picks (10,41) Umbin #5 40".
std::string sector_title(const turn_model& turn, const map_geometry& g, int px, int py, map_cell cell);

}  // namespace vantor
