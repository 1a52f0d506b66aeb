// The turn's reports: "Show all reports" marks every sector a report names;
// "Read a report" and "Read all reports" show the reports in a box across the top of
// the screen, one block at a time, with "Next" and "Done".
#include "general/reports.h"

#include <string>
#include <vector>

#include "data/reports.h"
#include "data/turn_file.h"
#include "platform/surface.h"
#include "map/marks.h"
#include "map/sector.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/fatal.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"
#include "ui/shown.h"

namespace vantor {

namespace {

constexpr rect report_box{0, 0, 639, 150};
constexpr rect box_face{4, 4, 635, 146};
constexpr rect button_row{534, 133, 635, 145};
constexpr button next_button{{534, 133, 584, 145}, 543, 136, "Next", BLUE};
constexpr button done_button{{585, 133, 635, 145}, 595, 136, "Done", BLUE};

// The text area: everything of the face left of and above the buttons.
constexpr rect text_above_buttons{4, 4, 635, 132};
constexpr rect text_beside_buttons{4, 133, 533, 146};

constexpr short text_x = 5, first_text_y = 5, text_step = 10;
// Lines at 5, 15, ... 125: the 13th ends at 132, just above the buttons.
constexpr int lines_per_page = 13;

constexpr short after_reading_x = 300, after_reading_y = 150;
constexpr short no_file_x = 85, no_file_y = 0;

bool corner_is_light_blue(short px, short py) {
    return get_pixel(px - 4, py - 4) == LIGHTBLUE || get_pixel(px - 4, py + 4) == LIGHTBLUE ||
           get_pixel(px + 4, py - 4) == LIGHTBLUE || get_pixel(px + 4, py + 4) == LIGHTBLUE;
}

// The highlight of a picked sector keeps its light blue.
void mark_sector(const map_geometry& g, const report_reference& ref) {
    if (!ref.has_numbers) return;
    const short px = g.grid_x(ref.x), py = g.grid_y(ref.y);
    if (!corner_is_light_blue(px, py)) report_mark(px, py, WHITE);
}

// The line end drawn as a blank: the font has a glyph for it.
std::string shown(std::string line) {
    if (!line.empty() && line.back() == '\n') line.back() = ' ';
    return line;
}

void draw_report_box() {
    fill(box_face, LIGHTGRAY);
    draw_frame(report_box, {WHITE, BLUE, LIGHTBLUE, BLACK});
    button_up(next_button);
    button_up(done_button);
    mouse_position(550, 140);
    confine(button_row);
    mouse_on();
}

void clear_text() {
    fill(text_above_buttons, LIGHTGRAY);
    fill(text_beside_buttons, LIGHTGRAY);
}

// Waits for a click on "Next" or "Done" (the pointer cannot leave them); true for "Done".
bool next_or_done() {
    for (;;) {
        const REGS pass = mouse_poll();
        if (!left_or_right(pass.bx)) continue;
        if (mouse_box(next_button.box)) {
            press_button(next_button);
            clear_text();
            return false;
        }
        if (mouse_box(done_button.box)) {
            press_button(done_button);
            return true;
        }
    }
}

// The page of a block that starts at line `first`, in words: without line ends.
std::vector<std::string> page_text(const std::vector<std::string>& lines, std::size_t first) {
    std::vector<std::string> page;
    for (std::size_t i = first; i < lines.size() && i < first + lines_per_page; ++i)
        page.push_back(line_as_said(lines[i]));
    return page;
}

// A block longer than the box goes on in the same box at each "Next". True for "Done".
bool show_block(const std::vector<std::string>& lines, shown_box& said) {
    int row = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (row == lines_per_page) {
            if (next_or_done()) return true;
            row = 0;
        }
        if (row == 0) said.say(page_text(lines, i));
        set_color(BLACK);
        out_text_xy(text_x, first_text_y + text_step * row, shown(lines[i]));
        ++row;
    }
    return next_or_done();
}

bool shows(int flag, const pick_result& pick, const report_reference& ref) {
    if (flag == 1) return true;
    return pick.status == pick_status::chosen && ref.has_numbers && ref.x == pick.mx && ref.y == pick.my;
}

void read_blocks(report_reader& reader, int flag, const pick_result& pick, shown_box& said) {
    if (!start_reading(reader)) return;
    report_reference ref;
    std::vector<std::string> lines;
    while (find_report(reader, ref)) {
        bool more = true;
        bool done = false;
        if (shows(flag, pick, ref)) {
            more = read_report_lines(reader, lines);
            if (!lines.empty()) done = show_block(lines, said);
        } else {
            more = skip_report(reader);
        }
        if (done || !more || !catch_up(reader)) return;
    }
}

// The box cleared to black and the menu bar drawn as start-up draws it; the map
// below is the caller's to repaint.
void close_report_box() {
    mouse_off();
    fill(report_box, BLACK);
    draw_menu_bar();
}

}  // namespace

int show_reports(const color_pairs& colors) {
    turn_file file;
    if (!file.open("report.txt")) return 1;
    mouse_off();
    const on_the_map keep_off_the_bar;
    const map_geometry g = geometry(colors);
    report_marks marks{file};
    report_reference ref;
    while (next_marked_sector(marks, ref)) mark_sector(g, ref);
    file.close();
    mouse_on();
    return 1;
}

int read_reports(int flag, const color_pairs& colors) {
    turn_file leading, trailing;
    if (!leading.open("report.txt")) {
        mouse_position(no_file_x, no_file_y);
        return 0;
    }
    if (!trailing.open("report.txt")) error("general", 174);

    show_reports(colors);
    // Each hide is matched by one show, so the pointer is seen at the prompt and in the box.
    pick_result pick;
    if (flag == 0) {
        pick = sector_picker(colors, sector_picks[report_filter_pick]);
        if (pick.status == pick_status::cancelled) return 1;  // the pointer is in the top strip
    } else {
        mouse_off();
        pick_at_pointer(colors, sector_picks[report_filter_pick]);
    }

    draw_report_box();  // the pointer is hidden here, after the scan
    {
        shown_box said(report_box, {});
        report_reader reader{leading, trailing};
        read_blocks(reader, flag, pick, said);
    }
    close_report_box();
    leading.close();
    trailing.close();
    mouse_on();
    mouse_unlock();
    mouse_position(after_reading_x, after_reading_y);
    return 1;
}

}  // namespace vantor
