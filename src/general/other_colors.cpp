// "Set other colors": a large box with a palette row, "Save" and "Reset", and one
// push button for each colour of the table that does not belong to an empire, its
// label in the colour it stands for. A palette click picks the current colour; a
// click on an item gives it that colour. Leaving the box repaints the map.
#include "general/other_colors.h"

#include "data/missions.h"
#include "general/color_editor.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/mouse.h"
#include "ui/shown.h"

namespace vantor {

namespace {

constexpr int first_other_pair = empire_pair_count;  // pairs 25-44: all but the empires

constexpr rect editor_box{10, 27, 629, 425};
constexpr rect cleared_on_close{10, 27, 629, 469};
constexpr rect palette_row{20, 36, 620, 56};
constexpr int swatch_count = 15;
constexpr short band_seed_x = 15, band_seed_y = 60;  // the current-colour band

constexpr save_reset_buttons buttons = editor_buttons({{50, 67, 300, 81}, 159, 70, "Save", BLUE},
                                                      {{320, 67, 590, 81}, 429, 70, "Reset", BLUE});

// An item: its button (the label colour comes from the table) and its flat entry.
struct color_item {
    rect box;
    short tx, ty;
    const char* label;
    int entry;
};

constexpr int item_count = 37;

// Guard (4, 5) and scout (10, 11) share one entry each, so guard world and scout
// system have no item.
constexpr color_item items[item_count] = {
    {{50, 102, 300, 115}, 100, 105, "None", mission_entry(mission_none)},
    {{50, 117, 300, 130}, 100, 120, "Move Fleet", mission_entry(mission_move)},
    {{50, 132, 300, 145}, 100, 135, "Seek Home", mission_entry(mission_seek_home)},
    {{50, 147, 300, 160}, 100, 150, "Patrol a Sector", mission_entry(mission_patrol)},
    {{50, 162, 300, 175}, 100, 165, "Guard Starbase/World", mission_entry(mission_guard_starbase)},
    {{50, 177, 300, 190}, 100, 180, "Bombard a World", mission_entry(mission_bombard)},
    {{50, 192, 300, 205}, 100, 195, "Invade a World", mission_entry(mission_invade)},
    {{320, 102, 590, 115}, 370, 105, "Blitz a World", mission_entry(mission_blitz)},
    {{320, 117, 590, 130}, 370, 120, "View a World", mission_entry(mission_view)},
    {{320, 132, 590, 145}, 370, 135, "Scout Sector/System", mission_entry(mission_scout_sector)},
    {{320, 147, 590, 160}, 370, 150, "Colonize a World", mission_entry(mission_colonize)},
    {{320, 162, 590, 175}, 370, 165, "Join another fleet", mission_entry(mission_join)},
    {{320, 177, 590, 190}, 370, 180, "Rendezvous at a sector", mission_entry(mission_rendezvous)},
    {{320, 192, 590, 205}, 370, 195, "Salvage a fleet", mission_entry(mission_salvage)},
    {{50, 221, 300, 234}, 100, 224, "Fleet highlight", fleet_highlight_entry},
    {{320, 221, 590, 234}, 370, 224, "Starbase highlight", starbase_highlight_entry},
    {{50, 318, 300, 331}, 100, 321, "Battleships", ship_type_entry(battleships)},
    {{50, 334, 300, 347}, 100, 337, "Cruisers", ship_type_entry(cruisers)},
    {{50, 350, 300, 363}, 100, 353, "Destroyers", ship_type_entry(destroyers)},
    {{50, 366, 300, 379}, 100, 369, "Armies", ship_type_entry(armies)},
    {{320, 318, 590, 331}, 370, 321, "Troop Transports", ship_type_entry(troop_transports)},
    {{320, 334, 590, 347}, 370, 337, "Scouts", ship_type_entry(scouts)},
    {{320, 350, 590, 363}, 370, 353, "Etacs", ship_type_entry(etacs)},
    {{50, 287, 91, 300}, 60, 290, "30", band_entry(0)},
    {{92, 287, 133, 300}, 102, 290, "40", band_entry(1)},
    {{134, 287, 174, 300}, 144, 290, "50", band_entry(2)},
    {{175, 287, 215, 300}, 185, 290, "60", band_entry(3)},
    {{216, 287, 256, 300}, 226, 290, "70", band_entry(4)},
    {{257, 287, 297, 300}, 267, 290, "80", band_entry(5)},
    {{298, 287, 338, 300}, 308, 290, "90", band_entry(6)},
    {{339, 287, 380, 300}, 344, 290, "100", band_entry(7)},
    {{381, 287, 423, 300}, 386, 290, "110", band_entry(8)},
    {{424, 287, 465, 300}, 429, 290, "120", band_entry(9)},
    {{466, 287, 507, 300}, 471, 290, "130", band_entry(10)},
    {{508, 287, 549, 300}, 513, 290, "140", band_entry(11)},
    {{550, 287, 590, 300}, 555, 290, "150", band_entry(12)},
};

// Where the groups of the table begin, in the order draw_all_colors draws them.
constexpr int first_mission_item = 0, mission_item_count = 14;
constexpr int fleet_highlight_item = 14, starbase_highlight_item = 15;
constexpr int first_ship_item = 16, ship_item_count = 7;
constexpr int first_band_item = 23;

constexpr button blank_buttons[5] = {
    {{50, 236, 300, 249}, 0, 0, nullptr, BLUE},
    {{50, 252, 300, 265}, 0, 0, nullptr, BLUE},
    {{320, 236, 590, 249}, 0, 0, nullptr, BLUE},
    {{320, 252, 590, 265}, 0, 0, nullptr, BLUE},
    {{320, 366, 590, 379}, 0, 0, nullptr, BLUE},
};

button item_button(int i, short color) {
    const color_item& it = items[i];
    return {it.box, it.tx, it.ty, it.label, color};
}

void draw_item(int i, const color_pairs& colors) {
    button_up(item_button(i, flat_color(colors, items[i].entry)));
}

void heading(short x, short y, const char* text) {
    set_color(BLUE);
    out_text_xy(x, y, text);
}

void draw_palette() {
    for (int i = 0; i < swatch_count; ++i) {
        const rect swatch{short(20 + 40 * i), 36, short(60 + 40 * i), 56};
        fill(swatch, i + 1);
        outline(swatch, BLACK);
    }
    set_fill_style(SOLID_FILL, LIGHTGRAY);
}

// Dark grey on the top and left, white on the right and bottom: cut into the box.
void draw_engraved_panel() {
    set_color(DARKGRAY);
    line(30, 398, 30, 88);
    line(30, 88, 32, 86);
    line(32, 86, 608, 86);
    line(608, 86, 610, 88);
    set_color(WHITE);
    line(610, 88, 610, 398);
    line(610, 398, 608, 400);
    line(608, 400, 32, 400);
    line(32, 400, 30, 398);
}

void draw_editor() {
    draw_four_line_box(editor_box);
    draw_palette();
    set_color(BLACK);
    line(13, 62, 626, 62);
    button_up(buttons.save);
    button_up(buttons.reset);
    draw_engraved_panel();
    heading(50, 91, "Missions");
}

// True when the file was written. The pointer is pinned only while it is.
bool store(const color_pairs& colors) {
    show_storing(buttons);
    mouse_lock(0, 0, 0, 0);
    const bool stored = store_colors(buttons, colors);
    mouse_unlock();
    return stored;
}

void reset(color_pairs& colors) {
    show_resetting(buttons);
    mouse_lock(0, 0, 0, 0);
    load_colors(colors, first_other_pair, stored_pair_count - 1);
    button_up(buttons.reset);
    draw_all_colors(colors);
    mouse_unlock();
}

void set_item(int i, short current, color_pairs& colors) {
    button_down(item_button(i, DARKGRAY), DARKGRAY);
    flat_color(colors, items[i].entry) = current;
    button_up(item_button(i, current));
}

// The pixel under the pointer, read with the pointer hidden; the pick does not wait
// for the release. A swatch outline is black, and black is no colour to store (it
// would save as 0 and come back as 1), so a click there changes nothing.
short pick_from_palette(short current) {
    const short x = static_cast<short>(regs.cx), y = static_cast<short>(regs.dx);  // before the lock fills regs
    mouse_lock(0, 0, 0, 0);
    own_driver_call(mouse_fn::hide_pointer);
    const int pixel = get_pixel(x, y);
    mouse_on();
    if (pixel != BLACK) {
        current = static_cast<short>(pixel);
        own_driver_call(mouse_fn::hide_pointer);
        set_fill_style(SOLID_FILL, current);
        flood_fill(band_seed_x, band_seed_y, BLACK);
        set_fill_style(SOLID_FILL, LIGHTGRAY);
        mouse_on();
    }
    mouse_unlock();
    return current;
}

void close_editor(color_pairs& colors) {
    mouse_off();
    fill(cleared_on_close, BLACK);
    redraw_screen(colors);
    mouse_on();
}

}  // namespace

void draw_all_colors(const color_pairs& colors) {
    for (int i = first_mission_item; i < first_mission_item + mission_item_count; ++i) draw_item(i, colors);
    heading(50, 209, "General");
    draw_item(fleet_highlight_item, colors);
    button_up(blank_buttons[0]);
    button_up(blank_buttons[1]);
    draw_item(starbase_highlight_item, colors);
    button_up(blank_buttons[2]);
    button_up(blank_buttons[3]);
    heading(50, 274, "Planet Max Production");
    for (int i = first_band_item; i < first_band_item + band_count; ++i) draw_item(i, colors);
    heading(50, 305, "Ships");
    for (int i = first_ship_item; i < first_ship_item + ship_item_count; ++i) draw_item(i, colors);
    button_up(blank_buttons[4]);
}

void change_mission_colors(color_pairs& colors) {
    mouse_lock(0, 0, 0, 0);
    mouse_off();
    draw_editor();
    draw_all_colors(colors);
    mouse_on();
    mouse_unlock();

    const shown_box said(editor_box, {});
    short current = LIGHTGRAY;
    bool showing_failure = false;
    do {
        const REGS pass = mouse_poll();
        if (left_or_right(pass.bx)) clear_failure(buttons, showing_failure);
        if (menu_click(buttons.save.box, pass)) showing_failure = !store(colors);
        if (menu_click(buttons.reset.box, pass)) reset(colors);
        for (int i = 0; i < item_count; ++i)
            if (menu_click(items[i].box, pass)) set_item(i, current, colors);
        if (menu_click(palette_row, pass)) current = pick_from_palette(current);
    } while (mouse_box(editor_box));

    close_editor(colors);
}

}  // namespace vantor
