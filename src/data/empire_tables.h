#pragma once
// The two read-only tables of empire.txt that the General menu shows: the player's
// profile and the table of the other empires. Nothing in the lines is parsed beyond
// the status letter and the parenthesis mark; each is kept as the listing holds it,
// 80 characters a read (a longer line is taken as several), without its line end.
#include <string>
#include <vector>

namespace vantor {

class turn_file;

// The profile: the ninth line after its title or banner, and every line after it up
// to the next rule line (not kept) or the end of the file. The style is told by the
// first line that begins with '*' or 0xDB. Empty when the file ends first.
std::vector<std::string> read_profile(turn_file& file);

// Column of the status letter and of the parenthesis of an empire line.
constexpr int status_column = 72;
constexpr int parenthesis_column = 24;

struct empire_line {
    int number = 0;  // counted from 1 in the order of the table, parenthesized lines too
    char status = ' ';  // column 72; a blank when the line is shorter
    bool parenthesized = false;  // '(' in column 24: last year's figures, not shown
    std::string text;
};

// The table of the other empires: the note line, the three header lines after it,
// then one empire line a read up to the next rule line (not kept) or the end of the
// file. found is false when there is no note line; the header then is empty.
struct other_empires_table {
    bool found = false;
    std::vector<std::string> header;  // the note line (its 51 characters) and up to three more
    std::vector<empire_line> lines;
};
other_empires_table read_other_empires(turn_file& file);

// The colour of an empire line's text by its status letter: 'E' red, 'D' black,
// 'N' and anything else blue, a blank white.
int status_color(char status);


}  // namespace vantor
