// The ship-type display: a bar of ship types over the menu bar; a click on a type
// draws, in its colour, that type's part of the 9 x 9 outline around every fleet
// that has such ships. Each type owns a different part, so several can be read off
// one fleet's mark at once (scouts and ETACs share the whole outline).
#include "fleet/ship_types.h"

#include "fleet/fatal_lines.h"
#include "fleet/fleet_marks.h"
#include "platform/surface.h"
#include "map/marks.h"
#include "map/redraw.h"
#include "ui/command_bar.h"
#include "ui/fatal.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

// A straight piece of the outline, as offsets from the fleet's grid point.
struct segment {
    signed char x1, y1, x2, y2;
};

struct ship_mark {
    char letter;
    short node::*count;
    int segment_count;
    segment segments[4];
};

constexpr segment top{-2, -4, 2, -4}, right{4, -2, 4, 2}, bottom{2, 4, -2, 4};

constexpr ship_mark ship_marks[] = {
    {'B', &node::BB, 1, {top}},
    {'C', &node::CA, 1, {right}},
    {'D', &node::DD, 1, {bottom}},
    {'T', &node::TT, 4, {{-4, -2, -4, -4}, {-4, -4, -2, -4}, {4, 2, 4, 4}, {4, 4, 2, 4}}},
    {'A', &node::AR, 4, {{-2, 4, -4, 4}, {-4, 4, -4, 2}, {2, -4, 4, -4}, {4, -4, 4, -2}}},
    {'S', &node::SC, 4, {{-4, -4, 4, -4}, {4, -4, 4, 4}, {4, 4, -4, 4}, {-4, 4, -4, -4}}},
    {'E', &node::ET, 4, {{-4, -4, 4, -4}, {4, -4, 4, 4}, {4, 4, -4, 4}, {-4, 4, -4, -4}}},
};

const ship_mark* mark_of(char letter) {
    for (const ship_mark& m : ship_marks)
        if (m.letter == letter) return &m;
    return nullptr;
}

// A ship-type button: the letter whose marks it draws, in the colour of its type.
struct ship_button : bar_button {
    char letter;
    ship_type type;
};

// In the order the loop tests them; "Reset", tested after them, and "Done" are the
// bar's own.
constexpr ship_button ship_types[] = {
    {{{0, 0, 140, 11}, 25, 2, "Battleships"}, 'B', battleships},
    {{{141, 0, 280, 11}, 176, 2, "Cruisers"}, 'C', cruisers},
    {{{281, 0, 420, 11}, 316, 2, "Destroyers"}, 'D', destroyers},
    {{{421, 0, 560, 11}, 466, 2, "Armies"}, 'A', armies},
    {{{0, 12, 140, 23}, 25, 14, "Troop Trans"}, 'T', troop_transports},
    {{{141, 12, 280, 23}, 186, 14, "Scouts", BLACK}, 'S', scouts},
    {{{281, 12, 420, 23}, 336, 14, "ETACs"}, 'E', etacs},
};

// Drawn, never tested.
constexpr bar_button blank_button{{421, 12, 560, 23}, 431, 14, nullptr};

short label_color(const ship_button& s, const color_pairs& colors) { return ship_type_color(colors, s.type); }

void draw_ship_type(const ship_button& s, const fleet_table& fleet, const color_pairs& colors) {
    set_color(label_color(s, colors));
    find_ship(s.letter, fleet, colors);
}

// The map repainted, which takes the ship-type marks away, then the plain marks.
void reset_map(color_pairs& colors, fleet_table& fleet) {
    redraw_screen(colors);
    display_fleets(0, colors, fleet);
}

// The wait loop, until a click on "Done". While a button's action runs the pointer
// is pinned where it was clicked, whatever the mouse does.
void wait_on_ship_bar(color_pairs& colors, fleet_table& fleet) {
    REGS last;  // before the first poll no button counts as pressed
    do {
        if (const ship_button* s = clicked(ship_types, last)) {
            mouse_lock(0, 0, 0, 0);
            show_press(*s, label_color(*s, colors));
            draw_ship_type(*s, fleet, colors);
            mouse_unlock();
        } else if (menu_click(bar_reset.box, last)) {
            mouse_lock(0, 0, 0, 0);
            show_press(bar_reset, BLUE);
            reset_map(colors, fleet);
            mouse_unlock();
        }
        last = mouse_poll();
    } while (!done_clicked(last));
}

}  // namespace

void find_ship(char ship, const fleet_table& fleet, const color_pairs& colors) {
    const ship_mark* m = mark_of(ship);
    if (m == nullptr) return;
    const on_the_map keep_off_the_bar;
    const map_geometry g = geometry(colors);
    for (const node& f : used_fleets(fleet)) {
        if (f.*(m->count) == 0) continue;  // a negative count is ships too
        const int x = g.grid_x(f.xloc), y = g.grid_y(f.yloc);
        for (int i = 0; i < m->segment_count; ++i) {
            const segment& s = m->segments[i];
            line(x + s.x1, y + s.y1, x + s.x2, y + s.y2);
        }
    }
}

void display_ships(color_pairs& colors, fleet_table& fleet) {
    mouse_off();  // the strip is saved with the pointer hidden; the buttons show it again
    saved_area under(bar_strip);
    if (!under.held()) error("fleet", fleet_fatal_line::bar_no_memory);
    draw_command_bar();
    for (const ship_button& s : ship_types) button_up(face(s, label_color(s, colors)));
    button_up(face(blank_button, BLUE));
    wait_on_ship_bar(colors, fleet);
    close_command_bar(under);
}

}  // namespace vantor
