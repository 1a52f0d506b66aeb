#include "data/planet_db.h"

#include <ostream>
#include <string>
#include <vector>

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

bool read_name_block(turn_file& file, std::string& name) {
    name.clear();
    int c;
    do c = file.get_char();
    while (c == ' ');
    if (c == end_of_file) return false;
    name += char(c);
    for (int i = 0; i < 21 && (c = file.get_char()) != end_of_file; ++i) name += char(c);
    name.erase(name.find_last_not_of(' ') + 1);
    return true;
}

short read_empire_number(turn_file& file, int owner) {
    if (owner == '?') return -1;
    short n = 0;  // stays 0 when no number follows the '#'
    if (owner == '#') file.scan_int(n);
    return n;
}

namespace {

bool ends_painted_rows(int separator) {
    return separator == end_of_file || separator == '(' || separator == '\n';
}

std::string csv_text(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string production_mark(const max_production& p) {
    return p.mark == '*' || p.mark == '?' ? std::string(1, char(p.mark)) : std::string();
}

// The rest of a line as one whole-line read, without its line end.
std::string rest_of_line(turn_file& file) {
    char line[line_size];
    if (!file.read_line(line, line_size)) return {};
    std::string rest = line;
    if (!rest.empty() && rest.back() == '\n') rest.pop_back();
    return rest;
}

}  // namespace

void visit_planet_rows(turn_file& file, const std::function<void(const planet_row&)>& visit) {
    file.rewind();
    if (!skip_to_row_list(file)) return;
    row_start start;
    read_row_start(file, start);
    while (!ends_painted_rows(start.separator)) {
        if (is_page_break(start)) skip_page_break(file, start);
        planet_row row;
        row.x = start.x;
        row.y = start.y;
        if (!read_name_block(file, row.name)) break;
        row.owner = read_owner_code(file);
        if (row.owner == end_of_file) break;
        row.empire = read_empire_number(file, row.owner);
        row.production = read_max_production(file);
        if (row.production.mark == end_of_file) break;
        row.rest = rest_of_line(file);
        visit(row);
        read_row_start(file, start);
    }
}

std::vector<planet_row> read_planet_rows(turn_file& file) {
    std::vector<planet_row> rows;
    visit_planet_rows(file, [&](const planet_row& row) { rows.push_back(row); });
    return rows;
}

// Row by row, so the export holds one row at a time.
void write_planet_csv(std::ostream& out, turn_file& file) {
    out << "x,y,name,owner,empire,production,mark,rest\n";
    visit_planet_rows(file, [&](const planet_row& row) {
        out << row.x << ',' << row.y << ',' << csv_text(row.name) << ',' << csv_text(std::string(1, char(row.owner)))
            << ',' << row.empire << ',';
        if (row.production.mark == 0) out << row.production.value;
        out << ',' << csv_text(production_mark(row.production)) << ',' << csv_text(row.rest) << '\n';
    });
}

}  // namespace vantor
