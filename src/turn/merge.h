#pragma once
// Allies' planet databases merged into one: every planet any of the files knows, each
// row taken from the file that saw it last (the newest year seen, then the newest year
// scouted; the first file on a tie), written in the first file's head, order and page
// breaks, so the program reads the result as it reads any planet.txt. Beside it a
// ledger of where every row came from and what was left out, and why.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "data/planet_db.h"

namespace vantor {

// One planet.txt to merge; the first one given is the player's own ("MINE").
struct merge_source {
    std::string folder;  // as the ledger names it
    std::string bytes;   // the raw planet.txt
};

// A ledger line. status: "merged" (the row written), "older" (a row of the same planet
// that lost to a newer one), "same" (as new as the row written, with the same owner and
// production), "conflict" (the same year seen, another owner or production), "cut" (a
// row the file ends in the middle of, left out).
struct merge_entry {
    std::string status;
    planet_row row;
    int source = 0;      // index into the sources
    int kept_from = -1;  // for a row left out: the source whose row was written
    short seen = -1, scout = -1;  // -1: no year ("----")
    int line = 0;        // for "cut": the file's line number
};

struct merge_result {
    std::string planet_txt;            // the merged file, with the first file's line ends
    std::vector<merge_entry> ledger;   // the written rows in their order, each followed by the rows it won over; cuts last
    std::vector<std::string> problems; // said on stderr: cut files
    int planets = 0;
};

// The game's name from a planet.txt's first title line: the words before " -- ",
// blanks folded, upper case. Empty when the file has no such line.
std::string planet_file_game(const std::string& bytes);

// The years of a row: the first column after the production ("Year seen") and the last
// ("Year scout"); -1 where none stands.
short year_seen(const planet_row& row);
short year_scout(const planet_row& row);

// sources[0] is MINE; my_empire (0 when not known) counts "yours" in the summary line.
merge_result merge_planet_files(const std::vector<merge_source>& sources, short my_empire);

// The ledger as CSV (header, one line an entry).
void write_merge_ledger(std::ostream& out, const merge_result& result, const std::vector<merge_source>& sources,
                        const std::vector<short>& empires);

// The name of the ledger beside a merged planet.txt.
constexpr const char* merge_ledger_name = "merge.csv";

// A row written to the merged planet.txt, as the ledger tells it: its cell, its name
// (UTF-8, as the ledger writes it), the folder it came from, that folder's empire and
// the year the row was seen (0 where the ledger states none).
struct merged_row {
    short x = 0, y = 0;
    std::string name;
    std::string folder;
    short empire = 0;
    short seen = 0;
};

// The "merged" lines of a ledger, in its order. Only whole lines with every column of
// the header and values that read count; each other line is left out with its line
// number and why in problems (a ledger without its header gives no rows).
std::vector<merged_row> read_merged_rows(std::string_view csv, std::vector<std::string>& problems);

// A row in the standard layout, without its line end.
std::string planet_row_text(const planet_row& row);

}  // namespace vantor
