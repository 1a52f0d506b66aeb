#pragma once
// What changed from one turn to the next: the two models compared, one change per
// thing that differs, each with the sector it concerns.
//
// Keys: a planet by its map cell ("x,y"; where a cell holds more than one planet in
// either turn, "x,y name", the planets of a cell paired by name, then in the map's
// order); a fleet by its number; a starbase by its record number in the STARBASES
// section (the number its ID column and the fleets' "Guard Starbase" give it; its
// cell is no key, as a starbase under tow changes cell and several share one); an
// empire by its number in the other-empires table; a profile line by its line number;
// a report by its heading and sector (one of the same text in both turns is no change;
// of the rest, those of one heading and sector are paired in the files' order).
// A fleet that is gone under one number while a new one of the same ships stands in
// its cell or at its destination under another is one fleet, renumbered.
#include <string>
#include <vector>

#include "turn/records.h"
#include "turn/turn.h"

namespace vantor {

enum class change_kind {
    planet_won, planet_lost, planet_changed_hands, planet_seen, planet_gone, planet_production,
    fleet_new, fleet_gone, fleet_renumbered, fleet_moved, fleet_mission, fleet_destination, fleet_ships,
    starbase_new, starbase_gone, starbase_moved, starbase_retargeted,
    empire_status, empire_new, empire_gone,
    profile_line,
    report_new, report_gone, report_changed,
};
constexpr int change_kind_count = int(change_kind::report_changed) + 1;

// The kind's name in CSV and JSON ("planet_won", ...) and its heading in the text.
const char* change_kind_name(change_kind kind);
const char* change_kind_heading(change_kind kind);

struct change {
    change_kind kind;
    std::string key;
    std::string field;       // which value changed: "owner", "cell", "BB", "status", "line", ...
    std::string old_value;   // as the turn states it; empty for what the old turn lacks
    std::string new_value;
    bool has_old = true, has_new = true;  // false: absent (null in JSON)
    bool numbers = false;    // old and new are numbers where they are digits (a number in JSON)
    bool has_cell = false;  // x, y: the sector the change concerns (the new one where both)
    short x = 0, y = 0;
    bool has_from = false;  // from_x, from_y: where a moved fleet or starbase was
    short from_x = 0, from_y = 0;
    std::string label;      // what the text names: "Marrow Deep", "12th Fleet", ...
    // Reports: the paragraph the text shows, as the player reads it: the first of a new
    // or gone report, the first that differs of a changed one (old and new).
    std::string old_excerpt, new_excerpt;
    // The player's notes (UTF-8) on what the change touches, joined by "; "; empty for none.
    std::string note;
};

struct turn_diff {
    std::vector<change> changes;  // grouped by kind, in the order of change_kind
    // Files that one turn holds and the other lacks (or cannot read): their parts
    // are not compared.
    std::vector<turn_file_kind> left_out;
};

// Each change carries the notes of the new turn's notes file that touch it: of its
// sector or the one a moved thing came from, of its fleet (either number of a
// renumbered one), its planet (by name), its empire, or an empire a planet's owner
// was or became.
turn_diff diff_turns(const turn_model& old_turn, const turn_model& new_turn);

// The changes as a player reads them: one heading per kind, one line per change with
// its sector and its notes ("  (noted: staging base)"); "No changes." when there are none.
void write_diff_text(std::ostream& out, const turn_diff& diff, text_encoding encoding = text_encoding::utf8);
// One change's line of that text, without its sector: "Kalastead: won from #1".
std::string change_line(const change& c);

// The records of CSV and JSON: kind, key, name, field, old, new, x, y, note (null
// without one).
std::vector<const char*> change_header();
record change_record(const change& c);
// Along a history, each record names the two turns: their folders, years and turn
// numbers (null where a turn does not state one).
std::vector<const char*> history_change_header();
void add_turns(record& r, const turn_model& old_turn, const turn_model& new_turn);

}  // namespace vantor
