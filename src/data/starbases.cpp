// The STARBASES reader. The system read the section with two walks that each had
// their faults (a character scan that took any '(' or '-' of a record's free text as
// the next record or the end, and a line walk whose scanner ran ahead of it on a line
// without a pair); this one walks whole lines, so both commands see the same records.
#include "data/starbases.h"

#include <cstring>

#include "data/listing.h"

namespace vantor {

namespace {

// A whole-line read into a cleared buffer, so that the bytes after the line are
// zeros and a line end can be looked for even past a NUL byte of the line.
bool read_chunk(turn_file& file, char* chunk) {
    std::memset(chunk, 0, line_size);
    return file.read_line(chunk, line_size);
}

bool ends_line(const char* chunk) { return std::memchr(chunk, '\n', line_size - 1) != nullptr; }

// The whole of a line whose first read gave `first`: a line longer than 80
// characters takes more reads. A NUL byte ends what is kept of each read, as in C.
void read_rest_of_line(turn_file& file, const char* first, std::string& whole) {
    whole = first;
    char more[line_size];
    for (const char* last = first; !ends_line(last) && read_chunk(file, more); last = more) whole += more;
}

// The next line of the section: the one held from the heading first.
bool take_line(starbase_section& s, char* line) {
    if (s.holding) {
        s.holding = false;
        std::memcpy(line, s.held, line_size);
        return true;
    }
    return read_chunk(s.file, line);
}

// A pair "(x,y)" from the next '(' on.
bool read_pair(turn_file& line, short& x, short& y) {
    int c;
    do c = line.get_char();
    while (c != end_of_file && c != '(');
    short a, b;
    if (c == end_of_file || !line.scan_int(a)) return false;
    line.get_char();  // the comma
    if (!line.scan_int(b)) return false;
    x = a;
    y = b;
    return true;
}

// The pairs of one whole record line: the first "(x,y)" is the cell, the next one the
// destination. False when the first pair does not hold two numbers.
bool read_record_pairs(const std::string& line, starbase& sb) {
    turn_file scan;
    scan.open_bytes(line);
    if (!read_pair(scan, sb.x, sb.y)) return false;
    sb.has_destination = read_pair(scan, sb.xend, sb.yend);
    if (!sb.has_destination) sb.xend = sb.yend = 0;
    return true;
}

}  // namespace

bool open_starbase_section(starbase_section& s) {
    listing_style style;
    if (!read_style_by_rule_line(s.file, style) || !find_section(s.file, starbases_section, style)) {
        s.closed = true;
        return false;
    }
    s.found = true;
    char line[line_size];
    while (read_chunk(s.file, line)) {
        if (is_rule_line(line)) {
            s.ruled = true;
            return true;
        }
        if (line[0] == '(') {
            std::memcpy(s.held, line, line_size);
            s.holding = true;
            return true;
        }
    }
    s.closed = true;
    return false;
}

bool next_starbase(starbase_section& s, starbase& sb) {
    if (!s.found || s.closed) return false;
    char line[line_size];
    std::string whole;
    while (take_line(s, line)) {
        if (is_rule_line(line)) break;
        read_rest_of_line(s.file, line, whole);
        if (line[0] == 'M' || !read_record_pairs(whole, sb)) continue;  // a note, or no pair
        std::strcpy(sb.text, line);
        return true;
    }
    s.closed = true;
    return false;
}

}  // namespace vantor
