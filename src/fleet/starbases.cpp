// The starbase commands of the Fleet menu: the marks of every starbase (with a line
// to its destination in destination mode), and one pass of "Review a Starbase": a
// cell picked on the map, then a one-row panel that shows the listing's own line for
// each starbase in that cell, one after the other.
#include "fleet/starbases.h"

#include <cstring>
#include <string>

#include "data/starbases.h"
#include "data/turn_file.h"
#include "fleet/fatal_lines.h"
#include "platform/console.h"
#include "platform/surface.h"
#include "map/marks.h"
#include "map/sector.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/fatal.h"
#include "ui/mouse.h"
#include "ui/shown.h"

namespace vantor {

namespace {

constexpr rect panel_area{0, 0, 639, 40};     // saved, and where the pointer keeps the panel open
constexpr rect panel_frame{0, 2, 639, 40};
constexpr rect record_row{3, 25, 636, 37};
constexpr rect next_hit_box{603, 5, 635, 17};  // one pixel narrower than the button
constexpr rect stay_area{0, 0, 638, 40};      // the list goes on while the pointer is here
constexpr button next_button{{603, 5, 636, 17}, 605, 7, "Next", RED};
constexpr char heading[] = "ID    Escort/Guard     Location       Destination   ETA  Present Operation";

// A line from the mark's centre to the destination's grid point, and the dot there.
void destination_line(short x, short y, short xe, short ye, short color) {
    set_color(color);
    line(x, y, xe, ye);
    rectangle(xe - 1, ye - 1, xe + 1, ye + 1);
}

void draw_panel() {
    draw_menu_box(panel_frame);
    set_color(BLUE);
    out_text_xy(5, 7, heading);
    button_up(next_button);  // shows the pointer the pick left hidden
    set_color(BLACK);
    line(2, 20, 636, 20);
}

// The record exactly as the listing has it, its line end drawn as a blank.
void show_record(const starbase& sb, shown_box& said) {
    char text[line_size];
    std::strcpy(text, sb.text);
    for (char* c = text; *c != '\0'; ++c)
        if (*c == '\n') *c = ' ';
    fill(record_row, LIGHTGRAY);
    set_color(BLACK);
    out_text_xy(5, 25, text);
    said.say({heading, line_as_said(sb.text)});
}

bool in_panel() { return mouse_box(panel_area) != 0; }

// A new press in the panel, or the pointer out of it: a button still down from the
// press that showed this record does not count again.
void wait_for_new_press_or_leaving() {
    while (left_or_right(mouse_poll().bx) && in_panel()) {
    }
    while (!left_or_right(mouse_poll().bx) && in_panel()) {
    }
}

// Any press in the panel goes on to the next record; on "Next" it is also shown.
void wait_for_next() {
    wait_for_new_press_or_leaving();
    if (mouse_box(next_hit_box)) press_button(next_button);
}

}  // namespace

void open_empire_listing(turn_file& file) {
    if (file.open("empire.txt")) return;
    warn_about_turn_file("empire.txt", "vantor: empire.txt cannot be opened to read the starbases\n");
    error("fleet", fleet_fatal_line::no_starbase_listing);
}

void show_starbases(int flag, const color_pairs& colors) {
    turn_file file;
    open_empire_listing(file);
    const on_the_map keep_off_the_bar;
    const map_geometry g = geometry(colors);
    const short color = starbase_mark_color(colors);
    starbase_section section{file};
    open_starbase_section(section);
    starbase sb;
    while (next_starbase(section, sb)) {
        const short x = g.grid_x(sb.x), y = g.grid_y(sb.y);
        starbase_mark(x, y, color);
        if (flag == 1 && sb.has_destination) destination_line(x, y, g.grid_x(sb.xend), g.grid_y(sb.yend), color);
    }
    file.close();
}

int review_starbase(const color_pairs& colors) {
    const pick_result pick = sector_picker(colors, sector_picks[starbase_review_pick]);
    if (pick.status == pick_status::cancelled) return 1;

    saved_area under(panel_area);
    if (!under.held()) error("fleet", fleet_fatal_line::starbase_panel_no_memory);
    turn_file file;
    open_empire_listing(file);
    starbase_section section{file};
    if (!open_starbase_section(section) || !section.ruled) {  // nothing to show
        under.put_back();
        file.close();
        mouse_on();
        return 0;
    }

    draw_panel();
    shown_box said(panel_area, {heading});
    mouse_position(605, 10);
    const bool picked = pick.status == pick_status::chosen;  // no cell, no record
    starbase sb;
    while (next_starbase(section, sb)) {
        if (picked && sb.x == pick.mx && sb.y == pick.my) {
            show_record(sb, said);
            wait_for_next();
        }
        if (!mouse_box(stay_area)) break;
    }

    file.close();
    close_box(under);
    return 1;
}

}  // namespace vantor
