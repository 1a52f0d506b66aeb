#pragma once
// The STARBASES section of empire.txt. The starbases are not kept in memory: every
// command that shows them walks the section afresh with these.
//
// The section, in either listing style: its title or banner, heading lines up to and
// including a rule line, then one record line per starbase, each holding two pairs
// "(x,y)": the starbase's map cell, then its destination cell. A line that begins
// with 'M' after a record is a note and is passed over. The rule line after the
// records closes the section; nothing after it is read as a starbase.
#include <string>

#include "data/turn_file.h"

namespace vantor {

struct starbase {
    short x = 0, y = 0;            // its map cell, the line's first pair
    bool has_destination = false;  // a second pair was read
    short xend = 0, yend = 0;      // its destination cell
    // The record line as a whole-line read takes it: at most 80 characters, with the
    // line end when it fits.
    char text[line_size] = {};
};

// A walk of the section, from the top of the file to its closing rule line.
struct starbase_section {
    turn_file& file;
    bool found = false;  // the title or banner was found
    // The heading ended at a rule line. False when a line beginning with '(' came
    // before any rule line: that line is then the first record (the review shows
    // nothing in such a section; the marks are drawn).
    bool ruled = false;
    bool closed = false;  // the closing rule line or the end of the file was met
    bool holding = false;
    char held[line_size] = {};  // the '(' line met in the heading, not yet given
};

// Reads the style, then up to the section's title or banner and through its heading.
// False when the file ends first (no STARBASES section, or one cut in its heading).
bool open_starbase_section(starbase_section& section);

// The next starbase, up to the line that closes the section. Notes, and lines whose
// first pair does not hold two numbers, are passed over; a line longer than 80
// characters is one record whose text is its first 80. False at the closing rule
// line or the end of the file, and from then on.
bool next_starbase(starbase_section& section, starbase& sb);


}  // namespace vantor
