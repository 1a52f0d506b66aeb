#include "data/empire_tables.h"


#include "data/listing.h"
#include "data/turn_file.h"
#include "platform/surface.h"

namespace vantor {

namespace {

constexpr int lines_before_profile = 8;  // after the heading, dropped
constexpr int header_lines_after_note = 3;

// A whole-line read as the views keep it: the text up to the line end or a NUL byte.
// (The views turn the line end into a blank, which draws nothing and reads as a blank
// status letter, so leaving it off changes neither.) False at the end of the file.
bool read_shown_line(turn_file& file, std::string& into) {
    char buf[line_size];
    if (!file.read_line(buf, line_size)) return false;
    into = buf;
    if (const std::size_t end = into.find('\n'); end != std::string::npos) into.resize(end);
    return true;
}

char column(const std::string& line, int c) { return int(line.size()) > c ? line[c] : ' '; }

}  // namespace

std::vector<std::string> read_profile(turn_file& file) {
    std::vector<std::string> profile;
    listing_style style;
    if (!read_style_by_heading_line(file, style) || !find_section(file, profile_section, style)) return profile;
    std::string line;
    for (int n = 0; n < lines_before_profile; ++n)
        if (!read_shown_line(file, line)) return profile;
    // The first profile line is shown whatever it holds; a rule line ends the rest.
    if (!read_shown_line(file, line)) return profile;
    profile.push_back(line);
    while (read_shown_line(file, line) && !is_rule_line(line.c_str())) profile.push_back(line);
    return profile;
}

other_empires_table read_other_empires(turn_file& file) {
    other_empires_table table;
    const std::size_t note_size = sizeof other_empires_note - 1;
    if (!find_line_beginning(file, other_empires_note, note_size)) return table;
    table.found = true;
    table.header.emplace_back(other_empires_note, note_size);
    std::string line;
    for (int n = 0; n < header_lines_after_note; ++n) {
        if (!read_shown_line(file, line)) return table;
        table.header.push_back(line);
    }
    int number = 1;
    while (read_shown_line(file, line) && !is_rule_line(line.c_str())) {
        empire_line e;
        e.number = number++;
        e.status = column(line, status_column);
        e.parenthesized = column(line, parenthesis_column) == '(';
        e.text = line;
        table.lines.push_back(std::move(e));
    }
    return table;
}

int status_color(char status) {
    switch (status) {
        case 'E': return RED;
        case 'D': return BLACK;
        case ' ': return WHITE;
        default: return BLUE;  // 'N' and any other letter
    }
}

}  // namespace vantor
