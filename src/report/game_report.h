#pragma once
// The game in the report of a history folder: the standings over the years, and a
// timeline of every turn's exact map with the changes since the turn before. The
// turn report writes these parts where its hooks are; they read only the tables.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/colors.h"
#include "turn/diff.h"
#include "turn/standings.h"
#include "turn/turn.h"

namespace vantor {

// One turn of the timeline, made while the history is read a turn at a time.
struct game_turn {
    std::string title;    // "Year 2690, Turn 59", UTF-8
    std::string folder;   // the turn folder's own name
    std::string map_png;  // as `vantor render` writes it; empty when it cannot be drawn
    map_geometry geometry;
    // What the map's targets name: "x,y,planets,fleets,starbases,reports" a sector
    // that holds anything, blank-separated, trailing zero counts left off.
    std::string sectors;
    std::optional<turn_diff> changes;  // since the turn before; none for the first
};
game_turn timeline_turn(const turn_model& turn, std::string_view folder, std::string map_png,
                        std::optional<turn_diff> changes);

struct game_source {
    std::vector<standing_year> years;  // oldest first
    color_pairs colors;                // the newest turn's: the empires' marker colours
    std::vector<game_turn> turns;      // oldest first
};

// The links of the page's list of sections.
std::string game_nav_items(const game_source& game);
// The Standings and Timeline sections, a piece at a time; false once write says false.
bool write_game_sections(const game_source& game, const std::function<bool(std::string_view)>& write);

// Their style and script, written inline with the report's own.
extern const char game_style[];
extern const char game_script[];

}  // namespace vantor
