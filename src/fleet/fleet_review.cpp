// FLEET: "Review a fleet", one pass. The player picks a fleet mark on the map; a
// panel across the top of the screen shows the fleets of that cell one at a time,
// with "Next", until they run out or the pointer leaves the panel.
#include "fleet/fleet_review.h"

#include <string>
#include <vector>

#include "data/missions.h"
#include "fleet/fatal_lines.h"
#include "platform/surface.h"
#include "map/sector.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/fatal.h"
#include "ui/mouse.h"
#include "ui/shown.h"
#include "ui/text_line.h"

namespace vantor {

namespace {

constexpr rect panel_area{0, 0, 639, 75};
constexpr rect text_area{4, 26, 635, 71};
constexpr button next_button{{595, 5, 634, 23}, 599, 10, "Next", RED};

// The ship abbreviations of the contents line, in the legend's own order.
constexpr text_line legend[] = {
    {7, 5, "BB -> Battleships       CA -> Cruisers  DD -> Destroyers    AR -> Armies"},
    {7, 15, "TT -> Troop Transports  SC -> Scouts    ET -> ETACs (Colony ships)"},
};

constexpr short fleet_line_x = 5;
constexpr short fleet_line_y[] = {35, 48, 61};

std::string cut(std::string line) {
    if (line.size() > review_line_length) line.resize(review_line_length);
    return line;
}

std::string number(int n) { return std::to_string(n); }

std::string travel_time(int years) {
    if (years < 1) return "None";
    return number(years) + (years == 1 ? " year" : " years");
}

// The starbase guarded or the fleet to join, for the two missions whose text names one.
int mission_number(const node& f) {
    if (f.mission == mission_guard_starbase) return f.starbase;
    if (f.mission == mission_join) return f.j_fleet;
    return 0;
}

void draw_panel() {
    draw_four_line_box(panel_area);
    draw_text_lines(legend, BLUE);
    line(2, 25, 636, 25);
    set_color(BLACK);
    mouse_position(630, 50);
}

std::vector<std::string> fleet_lines(const node& f) {
    return {fleet_identity_line(f), fleet_contents_line(f), fleet_orders_line(f)};
}

void draw_fleet_lines(const node& f) {
    const std::vector<std::string> lines = fleet_lines(f);
    set_color(BLACK);
    for (int i = 0; i < 3; ++i) out_text_xy(fleet_line_x, fleet_line_y[i], lines[i]);
}

bool pointer_in_panel() { return mouse_box(panel_area) != 0; }

// Until the pointer leaves the panel or presses "Next"; any other press is ignored.
void wait_in_panel() {
    while (pointer_in_panel() && !main_loop_click(next_button.box)) {
    }
}

void show_fleet(const node& f, shown_box& said) {
    button_up(next_button);
    draw_fleet_lines(f);
    std::vector<std::string> lines = texts_of(legend);
    for (std::string& l : fleet_lines(f)) lines.push_back(std::move(l));
    said.say(std::move(lines));
    mouse_on();
    wait_in_panel();
    if (mouse_box(next_button.box)) press_button(next_button);
    mouse_off();
    fill(text_area, LIGHTGRAY);
    mouse_on();
}

// When nothing was picked no fleet matches, whatever cell an earlier pick left.
bool in_picked_cell(const node& f, const pick_result& picked) {
    return picked.status == pick_status::chosen && f.xloc == picked.mx && f.yloc == picked.my;
}

}  // namespace

std::string fleet_identity_line(const node& f) {
    return cut(number(f.number) + ordinal_suffix(f.number) + " Fleet;  " +
               (f.loc == 0 ? "Sector  ( " : "Solar System at  (") + number(f.xloc) + "," + number(f.yloc) +
               ");  Speed: " + number(f.speed) + ";  Maximum Speed: " + number(f.max_speed) +
               ";  ROE: " + number(f.ROE));
}

std::string fleet_contents_line(const node& f) {
    const struct {
        const char* label;
        short count;
    } ships[] = {{"BB=", f.BB}, {"CA=", f.CA}, {"DD=", f.DD}, {"TT=", f.TT},
                 {"AR=", f.AR}, {"SC=", f.SC}, {"ET=", f.ET}};
    std::string line = "  Contents:  ";
    for (const auto& s : ships)
        if (s.count != 0) line += s.label + number(s.count) + "  ";
    return cut(line);
}

std::string fleet_orders_line(const node& f) {
    std::string line = "  " + mission_review_text(f.mission, mission_number(f));
    if (f.mission != mission_none)
        line += number(f.xend) + "," + number(f.yend) + ");  Travel Time: " + travel_time(f.time);
    return cut(line);
}

int find_fleets(const color_pairs& colors, const fleet_table& fleet) {
    const pick_result picked = sector_picker(colors, sector_picks[fleet_review_pick]);
    if (picked.status == pick_status::cancelled) return 1;

    saved_area under(panel_area);
    if (!under.held()) error("fleet", fleet_fatal_line::review_no_memory);
    draw_panel();
    shown_box said(panel_area, texts_of(legend));

    for (const node& f : used_fleets(fleet)) {
        if (in_picked_cell(f, picked)) show_fleet(f, said);
        if (!pointer_in_panel()) break;
    }

    close_box(under);
    return 1;
}

}  // namespace vantor
