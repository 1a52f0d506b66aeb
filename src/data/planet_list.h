#pragma once
// The PLANETS section of empire.txt as "List your planets" pages through it. Nothing
// in the lines is parsed: they are shown as the listing holds them, 80 characters a
// read, so a longer line takes more than one row.
//
// The section is found by its own test of the style: the first line beginning with
// '*' or 0xDB, then the PLANETS title of that style after it, then the first line
// beginning with 'P'. From there a page is up to 24 lines; a rule line ends a page
// early and stays the current line; the five lines after a page are the listing's
// page break; a line beginning with '*' or 0xDB where a page would begin is the
// next section's title.
#include "data/turn_file.h"

namespace vantor {

constexpr int page_rows = 24;
constexpr int page_break_lines = 5;

struct planet_list {
    turn_file& file;
    // The first line read but not yet shown; empty once the file has ended.
    char current[line_size] = {};
    bool ended = false;  // no current line: the file has ended
};

// Reads up to the first shown line and makes it the current line. False when the
// file ends first (no style line, no title of that style, no line beginning with
// 'P'): there is then no current line, and every page is empty.
bool open_planet_list(planet_list& list);

// The rows of one page, each line's line feeds turned into blanks. Fewer than 24
// when a rule line (which stays current) or the end of the file comes first.
struct planet_page {
    int count = 0;
    char row[page_rows][line_size] = {};
};
void read_planet_page(planet_list& list, planet_page& page);

// Drops the current line and the four after it; the line after those becomes the
// current line.
void drop_page_break(planet_list& list);

// The current line is the title line of the next section: the list has ended.
bool at_next_section(const planet_list& list);

}  // namespace vantor
