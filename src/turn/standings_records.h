#pragma once
// A turn's standings as the page keeps them beside the turn: a few lines of plain
// ASCII text, so that the charts of many kept turns are drawn from them without
// reading the turns' listings again. One turn's records:
//
//   turn
//   year YEAR TURN FROM_LAST_YEAR
//   empire NUMBER STATUS OWN PLANETS PRODUCTION FLEETS MET COUNT FIGURE... :NAME
//
// STATUS the status letter's code (32 for the player's own line, 0 not stated);
// a figure not stated is "-"; COUNT the profile figures that follow; NAME after ':'
// with every byte outside '!'..'~' and '%' written %XX. docs/page.md describes it.
#include <string>
#include <string_view>
#include <vector>

#include "turn/standings.h"

namespace vantor {

// The records of one turn's years (standings_of_turn's).
std::string standings_records(const std::vector<standing_year>& years);

// The years of records of many turns, oldest first, each turn's added as
// add_standings adds it; a line it cannot read is passed over. turns counts the turns.
std::vector<standing_year> years_of_records(std::string_view records, long& turns);

}  // namespace vantor
