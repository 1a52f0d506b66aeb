#pragma once
// report.txt: the player's reports. A report is a block of lines with '-' in column 1
// (columns count from 0); the text before a block names its sector as "(x,y)", or,
// after a ':', by the second '(' that follows it. A line with '[' in column 51 ends
// the reports.
//
// Two readings: the marks, one pass that collects every sector named; and the
// reader, two streams over the same file, the leading one looking for blocks and
// their references and the trailing one, a line behind, supplying the lines shown.
// A reference whose '(' is not followed by numbers names no sector.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/kept_text.h"
#include "data/turn_file.h"

namespace vantor {

// Column `i` of a line, or 0 when the line is shorter.
char line_column(const char* line, int i);
// A line of a report's block: '-' in column 1. Asked of every line, so said here at once.
inline bool is_report_line(const char* line) { return line[0] != '\0' && line[1] == '-'; }

// The reader's line buffers: at most 79 characters a read.
constexpr int report_line_size = 80;
constexpr int report_end_column = 51;  // '[' there: the end line

struct report_reference {
    bool has_numbers = false;  // false: the reference names no sector
    short x = 0, y = 0;
};

// The marks' single pass over the file.
struct report_marks {
    turn_file& file;
    bool started = false;
    bool ended = false;
};

// The next reference of the marks pass; false when the file, or a "(s", ends it.
bool next_marked_sector(report_marks& marks, report_reference& ref);

// The reader's two streams, both over report.txt.
struct report_reader {
    turn_file& leading;
    turn_file& trailing;
    char leading_line[report_line_size] = {};
    char trailing_line[report_line_size] = {};
    std::uint64_t trailing_at = 0;  // where the trailing line starts in the file's bytes
};

// The trailing stream a line on.
inline bool read_trailing(report_reader& reader) {
    reader.trailing_at = reader.trailing.position();
    return reader.trailing.read_line(reader.trailing_line, report_line_size);
}

// Both streams back at the start, the first leading line read. False when the file
// holds no line.
bool start_reading(report_reader& reader);

// Finds the next block and the reference before it. False when the reading
// finishes: no block before an end line or the end of the file, or a '[' or the
// end of the file before a reference.
bool find_report(report_reader& reader, report_reference& ref);

// A block's lines as read from the trailing stream, line ends kept (a line stops at a
// NUL byte, as the C string it is read into). The line after the block is consumed.
// False when the file ended first (the lines read until then are still the block).
bool read_report_lines(report_reader& reader, std::vector<std::string>& lines);
// The same lines, each handed to take as it is read, with where it starts in the file.
template <typename Take>
bool take_report_lines(report_reader& reader, Take take) {
    if (!read_trailing(reader)) return false;
    do {
        take(std::string_view(reader.trailing_line), reader.trailing_at);
        if (!read_trailing(reader)) return false;
    } while (is_report_line(reader.trailing_line));
    return true;
}

// The same lines passed over. False when the file ended first.
bool skip_report(report_reader& reader);

// The leading stream brought past the block to the next one. False when the
// reading finishes there: an end line, or the end of the file.
bool catch_up(report_reader& reader);

// One report as "Read all reports" meets it, with its heading: the line before its
// block as the trailing stream read it ("Combat: 303rd Fleet (Kestrel) in Sector
// (44,39)"), without its line end and trailing blanks.
//
// Its lines are those read_report_lines reads, without their line ends. They and the
// heading view the file's own bytes where its buffer held it whole (the bytes read the
// same but for a CR LF, which ends a line), else a copy the reader kept; the reports
// read together share those bytes, and a report copied or moved anywhere holds them,
// so its views stay good for as long as the report lives.
struct report {
    report_reference ref;
    std::vector<std::string_view> lines;
    std::string_view heading;
    std::shared_ptr<const void> text;  // what the views are of
};

// Every report of the file in order, as the reader meets them with every block
// shown; the caller opens both streams over the same file.
std::vector<report> all_reports(turn_file& leading, turn_file& trailing);
// The same reports one at a time, none kept (the visitor may take the one it is given).
void visit_reports(turn_file& leading, turn_file& trailing, const std::function<void(report&)>& visit);


}  // namespace vantor
