#pragma once
// "Show max production": a bar of production bands over the menu bar; a band clicked
// with the left button marks the planets in it, with the right button greys out the
// others.
#include <functional>
#include <vector>

#include "data/colors.h"
#include "data/planet_db.h"

namespace vantor {

class turn_file;

// The band bar, until "Done". The caller saves and restores the menu-bar strip.
void show_max(const color_pairs& colors);

// One marking pass over planet.txt for band colour `color` and lower bound `lower`;
// button 1 the left, 0 the right; `letter` the band letter; switch_on 1 for ON.
void display_max_prod(int color, int lower, int button, const color_pairs& colors, const char* letter,
                      int switch_on);

// A planet row as the marking pass reads it: where it is, whose it is, and its
// maximum production field.
struct production_row {
    short x = 0, y = 0;
    short empire = 0;  // -1 owner unknown, 0 no owner, else the number after '#'
    max_production production;
};

// The marking pass's walk, from the top of the file: the rows after the row-list
// marker, page breaks skipped, up to a row start whose separator is the end of the
// file or '('. A row cut short by the end of the file before its production field
// is left out and ends the walk.
std::vector<production_row> read_production_rows(turn_file& file);
// The same rows one at a time, none kept.
void visit_production_rows(turn_file& file, const std::function<void(const production_row&)>& visit);

// What one click does to a row's planet.
enum class planet_look {
    unchanged,        // '*' under the left button
    greyed_star,      // '*' under the right button
    question_white,   // '?' under the left button
    question_grey,    // '?' under the right button
    marked,           // in the band: symbol redrawn, then the band's frame or letter
    mark_removed,     // in the band, right button: symbol redrawn, marks cleared
    greyed,           // outside the band, right button
    normal,           // outside the band, left button: symbol redrawn, marks kept
};
planet_look look_of(const production_row& row, int lower, int button);

// Draws what look_of says for the row at its grid point.
void mark_planet(const production_row& row, int color, int lower, int button, const color_pairs& colors,
                 const char* letter, int switch_on);

}  // namespace vantor
