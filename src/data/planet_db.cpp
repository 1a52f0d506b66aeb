#include "data/planet_db.h"

#include "data/turn_file.h"

namespace vantor {

bool skip_to_row_list(turn_file& file) {
    char line[line_size];
    while (file.read_line(line, line_size))
        if (line[0] == '(') return true;
    return false;
}

void read_row_start(turn_file& file, row_start& row) {
    file.scan_int(row.x);
    row.separator = file.get_char();
    file.scan_int(row.y);
}

void skip_page_break(turn_file& file, row_start& row) {
    char line[line_size];
    for (int i = 0; i < 4; ++i) file.read_line(line, line_size);
    read_row_start(file, row);
}

bool skip_name_block(turn_file& file) {
    int c;
    do c = file.get_char();
    while (c == ' ');
    if (c == end_of_file) return false;
    file.skip(21);
    return true;
}

int read_owner_code(turn_file& file) {
    for (;;) {
        const int c = file.get_char();
        if (c == '?' || c == '#' || c == 'N' || c == end_of_file) return c;
    }
}

max_production read_max_production(turn_file& file) {
    int c;
    do c = file.get_char();
    while (c != ' ' && c != end_of_file);
    while (c == ' ') c = file.get_char();
    if (c == end_of_file || c == '*' || c == '?') return {c, 0};
    file.step_back();
    max_production p;
    if (!file.scan_int(p.value)) {  // something else than a number stands there
        p.mark = file.get_char();
        file.step_back();
    }
    return p;
}

}  // namespace vantor
