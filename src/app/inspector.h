#pragma once
// What the page's inspector (and the window title) says of a map sector: the records
// of the sector query as lines of text, grouped, and the page's find and ruler. Text
// from the turn files stays code page 437 here; the JSON carries it as UTF-8.
#include <string>
#include <vector>

#include "turn/sector_query.h"

namespace vantor {

struct inspector_group {
    const char* heading;  // "Planets", "Fleets", "Starbases", "Reports"
    std::vector<std::string> lines;
};

// The non-empty groups of a sector, each record one line:
//   planet   "Alpha: empire #1, max production 40 | <the rest of its row>"
//   fleet    "Fleet 3: Invade, TT=4 AR=6, to (7,9), 2 years"
//   starbase its record line
//   report   its lines joined by " / "
std::vector<inspector_group> describe_sector(const sector_records& r);

// The sector in one line, UTF-8, for a window title: "(12,7) Reaver's Nest #4 120 ·
// 2 fleets": the first planet's name, owner ("#4", "unowned" or "?") and maximum
// production, then the counts of fleets, starbases and reports there are, then the
// first words of its first note (" · noted: staging base").
std::string sector_line(const sector_records& r);

// {"x":3,"y":4,"groups":[{"heading":"Planets","lines":["..."]},...],
//  "notes":[{"kind":"sector","key":"3,4","text":"staging base"},...]}
std::string sector_json(const sector_records& r);

// The sector a player names, in UTF-8: "x,y" (blanks allowed), a fleet number ("12",
// "#12" or "12th"), or a planet name (the first row of that name in the painter's
// order, the case of A to Z not minded). False when nothing of that name is in the turn.
bool find_sector(const turn_model& turn, const std::string& what, map_cell& cell);

// The distance between two sectors as the fleet list's Range sort counts it.
int sector_distance(map_cell a, map_cell b);

}  // namespace vantor
