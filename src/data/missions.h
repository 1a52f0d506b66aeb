#pragma once
// The mission codes of the fleet record, with the words the fleet review and the
// fleet list show for them.
#include <string>

namespace vantor {

enum mission_code : short {
    mission_none = 0,
    mission_move = 1,
    mission_seek_home = 2,
    mission_patrol = 3,
    mission_guard_starbase = 4,
    mission_guard_world = 5,
    mission_bombard = 6,
    mission_invade = 7,
    mission_blitz = 8,
    mission_view = 9,
    mission_scout_sector = 10,
    mission_scout_system = 11,
    mission_colonize = 12,
    mission_join = 13,
    mission_rendezvous = 14,
    mission_salvage = 15,
};

inline bool is_mission_code(int m) { return m >= mission_none && m <= mission_salvage; }

// "st", "nd", "rd" or "th" in English: 11 to 13 in the last two digits take "th",
// so 111 is "111th" and 121 is "121st".
const char* ordinal_suffix(int n);

// The fleet review's mission text up to the destination, e.g. "Patrol Sector (",
// "Guard Starbase 5 now in System (", "Join 7th Fleet now in Sector (". `number` is
// the starbase (mission 4) or the fleet to join (13). For mission 0 it is the whole
// line, "No standing orders;  Travel Time: None". A code outside 0-14 reads as salvage.
std::string mission_review_text(int mission, int number);

// The fleet list's short name: "Move", "Guard Star 5", "Join Fleet 7", ...
std::string mission_short_name(int mission, int number);

}  // namespace vantor
