#include "data/planet_list.h"

#include <cstring>

#include "data/listing.h"

namespace vantor {

namespace {

// A whole-line read into the current line; at the end of the file it is left empty.
// (A line may begin with a NUL byte, so an empty buffer does not mean the end.)
bool read_current(planet_list& list) {
    list.ended = !list.file.read_line(list.current, line_size);
    return !list.ended;
}

bool has_current(const planet_list& list) { return !list.ended; }

bool is_heading_start(const char* line) { return line[0] == '*' || static_cast<unsigned char>(line[0]) == box_block; }

}  // namespace

bool open_planet_list(planet_list& list) {
    listing_style style;
    if (read_style_by_heading_line(list.file, style) && find_section(list.file, planets_section, style))
        while (read_current(list))
            if (list.current[0] == 'P') return true;
    list.current[0] = '\0';
    list.ended = true;
    return false;
}

void read_planet_page(planet_list& list, planet_page& page) {
    page.count = 0;
    while (page.count < page_rows && has_current(list) && !is_rule_line(list.current)) {
        char* row = page.row[page.count++];
        std::strcpy(row, list.current);
        for (char* c = row; *c != '\0'; ++c)
            if (*c == '\n') *c = ' ';
        read_current(list);
    }
}

void drop_page_break(planet_list& list) {
    for (int n = 0; n < page_break_lines && has_current(list); ++n) read_current(list);
}

bool at_next_section(const planet_list& list) { return is_heading_start(list.current); }

}  // namespace vantor
