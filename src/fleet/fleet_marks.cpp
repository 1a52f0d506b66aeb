// Fleet marks and destinations: the marks of every fleet, and in destination mode the
// line to each destination in the mission's colour, under the mission bar that is
// also the colour legend. A mission button redraws the fleets of its mission, so the
// player can build the picture up mission by mission after "Reset".
#include "fleet/fleet_marks.h"

#include "data/missions.h"
#include "fleet/fatal_lines.h"
#include "platform/surface.h"
#include "map/marks.h"
#include "map/redraw.h"
#include "ui/command_bar.h"
#include "ui/fatal.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

constexpr short no_code = -1;

// A mission button and the codes it highlights, labelled in the first one's colour.
struct mission_button : bar_button {
    short codes[2] = {no_code, no_code};
};

// In the order the loop tests them; "Reset", tested after them, and "Done" are the
// bar's own.
constexpr mission_button missions[] = {
    {{{0, 0, 80, 11}, 10, 2, "Move"}, {mission_move, no_code}},
    {{{81, 0, 160, 11}, 91, 2, "Seek"}, {mission_seek_home, no_code}},
    {{{161, 0, 240, 11}, 171, 2, "Patrol"}, {mission_patrol, no_code}},
    {{{241, 0, 320, 11}, 251, 2, "Bomb"}, {mission_bombard, no_code}},
    {{{321, 0, 400, 11}, 331, 2, "Invade"}, {mission_invade, no_code}},
    {{{401, 0, 480, 11}, 411, 2, "Guard"}, {mission_guard_starbase, mission_guard_world}},
    {{{481, 0, 560, 11}, 491, 2, "Blitz"}, {mission_blitz, no_code}},
    {{{0, 12, 80, 23}, 10, 14, "View", BLACK}, {mission_view, no_code}},
    {{{81, 12, 160, 23}, 91, 14, "Scout"}, {mission_scout_sector, mission_scout_system}},
    {{{161, 12, 240, 23}, 171, 14, "Colonize"}, {mission_colonize, no_code}},
    {{{241, 12, 320, 23}, 251, 14, "Join"}, {mission_join, no_code}},
    {{{321, 12, 400, 23}, 331, 14, "Rend."}, {mission_rendezvous, no_code}},
    {{{401, 12, 480, 23}, 410, 14, "SALVAGE"}, {mission_salvage, no_code}},  // one pixel left of the column
    {{{481, 12, 560, 23}, 491, 14, "None"}, {mission_none, no_code}},
};

short label_color(const mission_button& m, const color_pairs& colors) { return mission_color(colors, m.codes[0]); }

// The line from the fleet's grid point to its destination's, and the 3 x 3 outline
// around the destination.
void draw_destination(const map_geometry& g, const node& f, int color) {
    const short x = g.grid_x(f.xloc), y = g.grid_y(f.yloc);
    const short xe = g.grid_x(f.xend), ye = g.grid_y(f.yend);
    set_color(color);
    line(x, y, xe, ye);
    rectangle(xe - 1, ye - 1, xe + 1, ye + 1);
}

void draw_mark(const map_geometry& g, const node& f, int color) {
    fleet_mark_shape(g.grid_x(f.xloc), g.grid_y(f.yloc), color);
}

void highlight(const mission_button& m, const fleet_table& fleet, const color_pairs& colors) {
    const short color = label_color(m, colors);
    for (short code : m.codes)
        if (code != no_code) search_array(fleet, code, color, colors);
}

// The wait loop of destination mode, until a click on "Done".
void wait_on_mission_bar(color_pairs& colors, const fleet_table& fleet) {
    REGS last;  // before the first poll no button counts as pressed
    do {
        if (const mission_button* m = clicked(missions, last)) {
            show_press(*m, label_color(*m, colors));
            highlight(*m, fleet, colors);
        } else if (menu_click(bar_reset.box, last)) {
            show_press(bar_reset, BLUE);
            redraw_screen(colors);
        }
        last = mouse_poll();
    } while (!done_clicked(last));
}

}  // namespace

short destination_color(const color_pairs& colors, int mission) {
    const bool has_colour = mission >= 1 && mission < mission_code_count;
    return has_colour ? mission_color(colors, mission) : fleet_mark_color(colors);
}

// Only the used records: an all-zero record is never drawn, not even the first.
void draw_fleet_marks(bool with_destinations, const color_pairs& colors, const fleet_table& fleet) {
    const on_the_map keep_off_the_bar;
    const map_geometry g = geometry(colors);
    const short mark = fleet_mark_color(colors);
    for (const node& f : used_fleets(fleet)) {
        draw_mark(g, f, mark);
        if (with_destinations) draw_destination(g, f, destination_color(colors, f.mission));
    }
}

void search_array(const fleet_table& fleet, int mission, int color, const color_pairs& colors) {
    const on_the_map keep_off_the_bar;
    const map_geometry g = geometry(colors);
    const short mark = fleet_mark_color(colors);
    for (const node& f : used_fleets(fleet)) {
        if (f.mission != mission) continue;
        draw_mark(g, f, mark);
        draw_destination(g, f, color);
    }
}

void display_fleets(int flag, color_pairs& colors, fleet_table& fleet) {
    const bool destination_mode = flag == 1;
    set_color(fleet_mark_color(colors));
    mouse_off();
    if (!destination_mode) {
        draw_fleet_marks(false, colors, fleet);
        mouse_on();
        return;
    }
    saved_area under(bar_strip);
    if (!under.held()) error("fleet", fleet_fatal_line::bar_no_memory);
    draw_command_bar();
    for (const mission_button& m : missions) button_up(face(m, label_color(m, colors)));
    draw_fleet_marks(true, colors, fleet);
    mouse_on();
    mouse_position(250, 10);
    wait_on_mission_bar(colors, fleet);
    close_command_bar(under);
}

}  // namespace vantor
