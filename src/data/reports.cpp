#include "data/reports.h"

#include <cstring>
#include <functional>
#include <utility>

namespace vantor {

namespace {

// How far the leading stream steps back to find the reference before a block.
constexpr int reference_window = 80;

bool is_end_line(const char* line) { return line_column(line, report_end_column) == '['; }

// Reads up to and including the next c; false at the end of the file.
bool skip_past(turn_file& file, int c) {
    for (int got = file.get_char(); got != end_of_file; got = file.get_char())
        if (got == c) return true;
    return false;
}

// "%d", one character, "%d"; a reference without both numbers names no sector.
report_reference read_numbers(turn_file& file) {
    report_reference ref;
    short x = 0, y = 0;
    if (!file.scan_int(x)) return ref;
    file.skip(1);
    if (!file.scan_int(y)) return ref;
    return {true, x, y};
}

// After a ':' the reference is the second '(' that follows.
void skip_to_second_parenthesis(turn_file& file) {
    skip_past(file, '(');
    skip_past(file, '(');
}

// Both streams a line on, the trailing one first.
bool advance_both(report_reader& r) { return read_trailing(r) && r.leading.read_line(r.leading_line, report_line_size); }

// Until the leading line is a report line or the end line.
bool advance_to_block_or_end(report_reader& r) {
    while (!is_report_line(r.leading_line) && !is_end_line(r.leading_line))
        if (!advance_both(r)) return false;
    return true;
}

bool read_leading(report_reader& r) { return r.leading.read_line(r.leading_line, report_line_size); }

}  // namespace

char line_column(const char* line, int i) {
    if (i < 0) return '\0';
    // Only as far as column i: a line's length past it does not matter.
    return ::strnlen(line, std::size_t(i)) < std::size_t(i) ? '\0' : line[i];
}

bool next_marked_sector(report_marks& m, report_reference& ref) {
    turn_file& f = m.file;
    if (m.ended) return false;
    if (!m.started) {
        m.started = true;
        if (!skip_past(f, '-')) return m.ended = true, false;
    }
    int c;
    for (;;) {
        c = f.get_char();
        if (c == end_of_file || c == ':') break;
        if (c == '(') {
            c = f.get_char();
            if (c == 's') c = end_of_file;  // "(s" ends the marks, whatever follows
            break;
        }
    }
    if (c == end_of_file) return m.ended = true, false;
    f.step_back();  // at the character after '(', or at the ':' itself
    if (c == ':') skip_to_second_parenthesis(f);
    ref = read_numbers(f);

    // Past the rest of this line and the block after it.
    char line[line_size];
    if (!skip_past(f, '\n')) m.ended = true;
    else {
        do {
            if (!f.read_line(line, line_size)) {
                m.ended = true;
                break;
            }
        } while (is_report_line(line));
    }
    return true;
}

bool start_reading(report_reader& r) {
    r.leading.rewind();
    r.trailing.rewind();
    r.trailing_line[0] = '\0';
    r.trailing_at = 0;
    return read_leading(r);
}

bool find_report(report_reader& r, report_reference& ref) {
    if (!advance_to_block_or_end(r) || !is_report_line(r.leading_line)) return false;

    turn_file& f = r.leading;
    f.move_back(reference_window);
    int c;
    do c = f.get_char(); while (c != '(' && c != ':' && c != '[' && c != end_of_file);
    if (c == '[' || c == end_of_file) return false;
    if (c == ':') skip_to_second_parenthesis(f);
    ref = read_numbers(f);
    return read_leading(r);  // the rest of the reference's line
}

bool read_report_lines(report_reader& r, std::vector<std::string>& lines) {
    lines.clear();
    return take_report_lines(r, [&](std::string_view line, std::uint64_t) { lines.emplace_back(line); });
}

bool skip_report(report_reader& r) {
    do {
        if (!read_trailing(r)) return false;
    } while (is_report_line(r.trailing_line));
    return true;
}

bool catch_up(report_reader& r) {
    if (!read_leading(r)) return false;
    do {
        if (!read_leading(r)) return false;
    } while (is_report_line(r.leading_line));
    if (!read_leading(r) || is_end_line(r.leading_line)) return false;
    return advance_to_block_or_end(r) && !is_end_line(r.leading_line);
}

void visit_reports(turn_file& leading, turn_file& trailing, const std::function<void(report&)>& visit) {
    report_reader r{leading, trailing};
    if (!start_reading(r)) return;
    // A line read is the file's bytes from where it starts, but for its line end: held
    // whole (the buffer is then never read into again), the file's bytes are viewed;
    // otherwise the text goes in one store that every report read here shares.
    const std::shared_ptr<const char[]> whole = trailing.whole_bytes();
    const std::shared_ptr<kept_text> copies = whole ? nullptr : std::make_shared<kept_text>();
    const std::shared_ptr<const void> text = whole ? std::shared_ptr<const void>(whole) : copies;
    const auto view = [&](std::string_view line, std::uint64_t at) {
        return whole ? std::string_view(whole.get() + at, line.size()) : copies->keep(line);
    };
    report one;
    std::vector<std::string_view> lines;  // read here, so a report's own vector is allocated once
    while (find_report(r, one.ref)) {
        std::string_view heading(r.trailing_line);
        one.heading = view(heading.substr(0, heading.find_last_not_of(" \r\n") + 1), r.trailing_at);
        lines.clear();
        const bool more = take_report_lines(r, [&](std::string_view line, std::uint64_t at) {
            if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
            lines.push_back(view(line, at));
        });
        one.lines.assign(lines.begin(), lines.end());
        one.text = text;
        if (!one.lines.empty()) visit(one);
        one = {};
        if (!more || !catch_up(r)) break;
    }
}

std::vector<report> all_reports(turn_file& leading, turn_file& trailing) {
    std::vector<report> reports;
    visit_reports(leading, trailing, [&](report& one) { reports.push_back(std::move(one)); });
    return reports;
}

}  // namespace vantor
