#include "data/planet_db.h"

#include <climits>
#include <iterator>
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
    // Takes as many characters as read_name_block does, so both leave the stream at the same
    // place.
    file.skip(21);
    return true;
}

// The name block must be consumed first, since an 'N' inside a name such as "Nova" would be taken
// for the owner.
int read_owner_code(turn_file& file) {
    for (;;) {
        const int c = file.get_char();
        if (c == '?' || c == '#' || c == 'N' || c == end_of_file) return c;
    }
}

// A line end does not stop the skipping, so on a whole file this can run into the next row;
// production_in prevents that by handing over one row's text.
max_production read_max_production(turn_file& file) {
    int c;
    do c = file.get_char();
    while (c != ' ' && c != end_of_file);
    while (c == ' ') c = file.get_char();
    if (c == end_of_file || c == '*' || c == '?') return {c, 0};
    // The character just read may be the number's first digit or its sign, so it goes back for the
    // scan.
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
    char block[22];
    std::size_t n = 0;
    block[n++] = char(c);
    n += std::size_t(file.read_chars(block + n, int(sizeof block - n)));
    while (n > 1 && block[n - 1] == ' ') --n;  // the first is never a blank
    name.assign(block, n);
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

// A whole-line read's text without its line end.
std::string line_text(const char* line) {
    std::string rest = line;
    if (!rest.empty() && rest.back() == '\n') rest.pop_back();
    return rest;
}

struct tier {
    short least_count;  // the smallest sizing count that chooses this tier
    map_geometry geometry;
};

// Largest map first; the first tier whose least count is reached is chosen.
constexpr tier tiers[] = {
    {125, {.cw = 14, .ch = 10, .n = 45, .xoff = 0, .yoff = -2}},
    {80, {.cw = 18, .ch = 12, .n = 36, .xoff = -5, .yoff = 15}},
    {45, {.cw = 20, .ch = 16, .n = 27, .xoff = 25, .yoff = 0}},
    {SHRT_MIN, {.cw = 30, .ch = 22, .n = 18, .xoff = 25, .yoff = 30}},
};

// One whole-line read. The buffer is cleared first, so a short line has no
// second or third character rather than one left over from a longer line.
bool read_whole_line(turn_file& file, char (&line)[line_size]) {
    for (char& c : line) c = '\0';
    return file.read_line(line, line_size);
}

bool comma_line(const char* line) { return line[2] == ','; }
bool stop_line(const char* line) { return line[1] == 'P'; }

// The sizing count. When the file ends first, the count stands as it is then. It is
// kept wider than 16 bits, so a name index of 32,768 rows or more counts on instead of
// wrapping to a negative count (and the smallest map).
long sizing_count(turn_file& file) {
    char line[line_size];
    long k = 0;
    do {
        if (!read_whole_line(file, line)) return k;
    } while (!comma_line(line));
    for (;;) {
        if (!read_whole_line(file, line)) return k;
        if (!comma_line(line)) {
            --k;
            do {
                if (!read_whole_line(file, line)) return k;
            } while (!comma_line(line) && !stop_line(line));
        }
        ++k;
        if (stop_line(line)) return --k;
    }
}

// The production field inside the rest of a painted row; `rest` becomes what follows it.
max_production production_in(std::string& rest) {
    const std::size_t blank = rest.find(' ');
    const std::size_t field = blank == std::string::npos ? blank : rest.find_first_not_of(' ', blank);
    const int first = field == std::string::npos ? end_of_file : static_cast<unsigned char>(rest[field]);
    turn_file line;
    line.open_view(rest);
    max_production p = read_max_production(line);
    if ((p.mark == '*' || p.mark == '?') && first != p.mark) p.mark = first;  // a sign before the mark
    // A line's text holds no line end, NUL or Ctrl-Z: each byte was one character read.
    rest.erase(0, std::size_t(line.position()));
    return p;
}

}  // namespace

map_geometry map_geometry_of(turn_file& file) {
    const long k = sizing_count(file);
    for (const tier& t : tiers)
        if (k >= t.least_count) return t.geometry;
    return tiers[std::size(tiers) - 1].geometry;
}

bool next_painted_row(painted_rows& w, planet_row& row) {
    if (w.ended) return false;
    if (!w.started) {
        w.started = true;
        w.file.rewind();
        if (!skip_to_row_list(w.file)) return w.ended = true, false;
        // The first row start skips the separator test below, which applies to later rows only.
        read_row_start(w.file, w.next);
    } else if (ends_painted_rows(w.next.separator)) {
        return w.ended = true, false;
    }
    if (is_page_break(w.next)) skip_page_break(w.file, w.next);
    const bool all = w.columns == row_columns::all;
    // Clears what the last row left, so placement walks return empty text and a moved-from row can
    // be reused.
    row = planet_row{};
    row.x = w.next.x;
    row.y = w.next.y;
    const bool named = all ? read_name_block(w.file, row.name) : skip_name_block(w.file);
    if (!named) return w.ended = true, false;
    row.owner = read_owner_code(w.file);
    if (row.owner == end_of_file) return w.ended = true, false;
    row.empire = read_empire_number(w.file, row.owner);
    char line[line_size];
    // If the file ends right after the owner, the row still counts, with an empty rest.
    if (!w.file.read_line(line, line_size)) line[0] = '\0';
    if (all) {
        row.rest = line_text(line);
        row.production = production_in(row.rest);
    }
    // Reading ahead leaves the stream at the next row's name block, so callers must not move it
    // between calls.
    read_row_start(w.file, w.next);
    return true;
}

std::vector<planet_row> read_painted_rows(turn_file& file) {
    std::vector<planet_row> rows;
    painted_rows walk{file};
    planet_row row;
    while (next_painted_row(walk, row)) rows.push_back(std::move(row));
    return rows;
}

}  // namespace vantor
