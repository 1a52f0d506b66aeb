#pragma once
// The planet database, planet.txt: a head, the row-list marker (the first line that
// begins with '('), then one planet row per line, "xx,yy  name  owner  production ...",
// interrupted by page breaks (a row start whose separator is 'M', and the three lines
// after it). These are the pieces every reader of the rows takes; each keeps its own
// walk of the file.
#include <iosfwd>
#include <string>
#include <vector>

#include "data/colors.h"

namespace vantor {

class turn_file;

// Lines up to and including the row-list marker, from where the file stands now.
bool skip_to_row_list(turn_file& file);

// A row start: a number, one character, a number. Where a number is missing, "%d"
// leaves the value as it was, so x and y are kept from the row before; the separator
// is then whatever character stood there (a page break's 'M', a '(' line, a line
// end, the end of the file).
struct row_start {
    short x = 0, y = 0;
    int separator = -1;  // end_of_file until one is read
};
void read_row_start(turn_file& file, row_start& row);

inline bool is_page_break(const row_start& row) { return row.separator == 'M'; }
// The rest of the page-break line and the three lines after it, then the next row start.
void skip_page_break(turn_file& file, row_start& row);

// The name block: the first non-blank character and the 21 after it. False at the
// end of the file.
bool skip_name_block(turn_file& file);

// The owner code: characters up to the first '?', '#' or 'N' (nothing else stops
// the scan, not even a line end), or end_of_file.
int read_owner_code(turn_file& file);

// The maximum production after the owner code (and a '#' owner's number): every
// character up to and including the next blank, then the blanks, are skipped. A row
// without a number shows '*' or '?' there, which comes back as mark; otherwise the
// number is read into value and mark is 0. Where neither stands, mark is the character
// that stopped the number scan (end_of_file at the end of the file), left unread; a
// sign without digits is taken by the scan, as "%d" takes it.
struct max_production {
    int mark = 0;
    short value = 0;
};
max_production read_max_production(turn_file& file);

// The name block as read_name_block takes it, its trailing blanks trimmed.
bool read_name_block(turn_file& file, std::string& name);

// The empire number of an owner code: -1 for '?', 0 for 'N', and for '#' the number
// that follows it (read from the file; 0 when none stands there).
short read_empire_number(turn_file& file, int owner);

// One planet row, every column of it.
struct planet_row {
    short x = 0, y = 0;
    std::string name;    // the name block, trailing blanks trimmed
    int owner = 0;       // '?', 'N' or '#'
    short empire = 0;    // as read_empire_number gives it
    max_production production;
    std::string rest;    // the rest of the line after the production field, no line end
};

// The map's size and offsets, chosen by the sizing count of the file's head, read from
// where the file stands (the painter reads it from the top). A file that ends first
// counts what it read.
map_geometry map_geometry_of(turn_file& file);

// The rows the map painter draws, one at a time, in its order: after the row-list
// marker, page breaks skipped; each row's owner code (and a '#' owner's number) ends
// what the painter scans of it, and one whole-line read takes the rest, so a row over
// 80 characters leaves its tail to be read as the next row start. The walk ends at a
// row start whose separator is the end of the file, '(' or a line end (the first row
// is read whatever its separator), or where the end of the file comes before a row's
// owner code. The production is read inside that rest only: a field that begins with
// a sign and no digits ("-*") is no number and no mark.
//
// The painter repaints on every turn of the menu and needs only where each row stands
// and who owns it; with row_columns::placement the walk reads the same characters but
// leaves name, production and rest empty, so a repaint copies no text.
enum class row_columns { placement, all };
struct painted_rows {
    explicit painted_rows(turn_file& f, row_columns c = row_columns::all) : file(f), columns(c) {}
    turn_file& file;
    row_columns columns;
    bool started = false;
    bool ended = false;
    row_start next;
};
bool next_painted_row(painted_rows& walk, planet_row& row);
// All of them, from the top of the file.
std::vector<planet_row> read_painted_rows(turn_file& file);

}  // namespace vantor
