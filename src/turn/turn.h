#pragma once
// The turn model: everything one turn folder says, in one value, built by the data/
// readers exactly as the program's commands read the files. Nothing here draws or
// touches the screen.
//
// turn_model fields:
//   folder      the folder it was loaded from, as given ("" for a model built from bytes)
//   identity    empire: the player's empire number, year and turn: the game year and turn
//               number, as the head lines of empire.txt, planet.txt and report.txt state
//               them ("... (#4)  Turn 31  Year 3127", "empire #4", "Year 3127"); 0 where no
//               file states it; game: the game's name as their title lines give it
//               ("CORVANE REACH -- DETAILED EMPIRE LISTING", "... -- TOTAL PLANET
//               DATABASE", "Corvane Reach, played on ..."), "" where none does
//   files[k]    per file (empire.txt, planet.txt, report.txt, colors.cfg): the path found
//               (a name differing only in case is found too), whether it was there and
//               could be read, its size and the content hash (XXH3, 64 bits) of its raw bytes
//   planets     the rows of planet.txt as the map painter walks them, in its order: the
//               planets the map draws (cell, name, owner code and empire, production and
//               its mark, the rest of the row)
//   fleets      the fleet table's used records, in the listing's order
//   fleets_dropped  entries beyond the 500th the table cannot hold
//   starbases_found, starbases  the STARBASES section was found; its records in order
//   profile     the profile lines as "Empire profile" shows them
//   empires     the other-empires table (number, status letter, parenthesized flag, line)
//   reports     every report as "Read all reports" meets it, with its sector
//   notes       the player's notes file for this folder (notes_path_for), beside the
//               turn files; read quietly, its problems left for the caller to say
//   colors      pairs 0-44 as start-up loads them from colors.cfg (all 0 without it);
//               pairs 45-47 the geometry the map painter stores for this planet.txt
// A file that is missing or unreadable leaves its parts empty; files[k] tells which.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "data/colors.h"
#include "data/empire_tables.h"
#include "data/fleet.h"
#include "data/planet_db.h"
#include "data/reports.h"
#include "data/starbases.h"
#include "turn/notes.h"

namespace vantor {

enum turn_file_kind { empire_file, planet_file, report_file, colors_file, turn_file_kind_count };

// The fixed names, by kind.
extern const char* const turn_file_names[turn_file_kind_count];

struct turn_file_state {
    std::string path;        // where it was found; empty when it is not in the folder
    bool present = false;    // a file of that name is in the folder
    bool readable = false;   // and its bytes could be read
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;  // XXH3 64 of the raw bytes; 0 unless readable
};

struct turn_identity {
    short empire = 0;  // 0: unknown
    short year = 0;    // 0: unknown
    short turn = 0;    // 0: unknown
    std::string game;  // "": unknown
};

struct turn_model {
    std::string folder;
    turn_identity identity;
    turn_file_state files[turn_file_kind_count];
    std::vector<planet_row> planets;
    std::vector<node> fleets;
    int fleets_dropped = 0;
    bool starbases_found = false;
    std::vector<starbase> starbases;
    std::vector<std::string> profile;
    other_empires_table empires;
    std::vector<report> reports;
    loaded_notes notes;
    color_pairs colors = {};

    bool readable(turn_file_kind k) const { return files[k].readable; }
};

// The raw bytes of each file, or nothing where the file is missing or unreadable.
struct turn_bytes {
    std::optional<std::string> files[turn_file_kind_count];
};

// The four files of a folder whole (for a caller that wants the bytes themselves);
// never throws for a missing or unreadable file.
turn_bytes read_turn_bytes(const std::string& folder, turn_file_state (&states)[turn_file_kind_count]);

// The model of a folder, its files read as the program reads them (a piece at a time;
// a file that is there but cannot be read is said on stderr and counts as missing),
// with its notes.
turn_model load_turn(const std::string& folder);
// The same but for the map's geometry (colour pairs 45-47 stay 0), which only the map and
// what is drawn over it need: a load for comparing turns, spared a pass over planet.txt.
turn_model load_turn_to_compare(const std::string& folder);
// Only the parts of these files (the others are left as for a missing file), no notes.
turn_model load_turn(const std::string& folder, std::initializer_list<turn_file_kind> kinds);
// Of empire.txt only the identity, the profile and the other-empires table (the game's
// standings), without the fleets and starbases that cost the most to read.
turn_model load_turn_figures(const std::string& folder);

// The model of those bytes (tests and fuzzing); the states say present and readable
// where bytes are given.
turn_model build_turn(const turn_bytes& bytes);

// The line that the listing's fleets after the 500th were not loaded (as start-up says
// it, and once a run), when the model has any.
void say_fleets_dropped(const turn_model& t);

// The identity alone, from the head lines of the folder's files (history order).
turn_identity read_turn_identity(const std::string& folder);

// Whether the folder holds any of empire.txt, planet.txt and report.txt.
bool is_turn_folder(const std::string& folder);

// The content hash of these bytes, and a hash's 16 lower-case hex digits.
std::uint64_t content_hash(const std::string& bytes);
std::string hash_hex(std::uint64_t hash);

}  // namespace vantor
