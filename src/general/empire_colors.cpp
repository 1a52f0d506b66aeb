// "Set empire colors": a box of 25 empire buttons with their markers, a palette, a
// large two-coloured preview of the selected empire's marker, "Save" and "Reset". The
// other-empires list is drawn on the left as a legend. The editor stays open while
// the pointer is inside its box; leaving it repaints the map with the new colours.
#include "general/empire_colors.h"

#include "general/color_editor.h"
#include "general/empire_profile.h"
#include "platform/surface.h"
#include "map/marks.h"
#include "map/redraw.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/mouse.h"
#include "ui/shown.h"

namespace vantor {

namespace {

constexpr rect legend_strip{0, 0, 238, 479};
constexpr rect editor_box{238, 45, 638, 399};
constexpr rect stay_open_area{238, 50, 638, 400};  // the box's top rows already close it

constexpr rect preview_square{253, 210, 453, 390};
constexpr rect preview_inside{254, 211, 452, 389};
constexpr rect centre_square{348, 295, 358, 305};
constexpr int first_half_seed_x = 452, first_half_seed_y = 211;   // upper-right triangle
constexpr int second_half_seed_x = 254, second_half_seed_y = 389;  // lower-left triangle

constexpr rect palette_area{469, 212, 617, 300};
constexpr rect strip_outline{467, 307, 619, 320};
constexpr rect strip_inside{468, 308, 618, 319};
constexpr rect empire_area{241, 53, 635, 200};

constexpr save_reset_buttons buttons = editor_buttons({{463, 325, 623, 355}, 523, 335, "Save", BLUE},
                                                      {{463, 360, 623, 390}, 523, 370, "Reset", BLUE});

constexpr int grid_side = 5;  // 5 rows of 5 empires
constexpr int box_face_color = LIGHTGRAY;

// Empire e (1-25) sits in row (e-1)/5, column (e-1)%5.
int row_of(int e) { return (e - 1) / grid_side; }
int column_of(int e) { return (e - 1) % grid_side; }

// The buttons' labels, which must outlive the button records that point to them.
const char* const empire_labels[empire_pair_count] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
    "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25"};

button empire_button(int e) {
    const short dx = static_cast<short>(80 * column_of(e)), dy = static_cast<short>(30 * row_of(e));
    return {{static_cast<short>(253 + dx), static_cast<short>(60 + dy), static_cast<short>(278 + dx),
             static_cast<short>(80 + dy)},
            static_cast<short>(258 + dx), static_cast<short>(67 + dy), empire_labels[e - 1], BLUE};
}

int marker_x(int e) { return 298 + 80 * column_of(e); }
int marker_y(int e) { return 70 + 30 * row_of(e); }

void draw_preview_lines() {
    set_color(BLACK);
    line(preview_square.x1, preview_square.y1, preview_square.x2, preview_square.y2);
    fill(centre_square, BLACK);
}

// Both triangles in the given colours. The inside is made light grey first: a colour
// from the file that shows as black would otherwise swallow the diagonal, and every
// later fill from that seed would find only border.
void fill_preview(int first, int second) {
    fill(preview_inside, box_face_color);
    draw_preview_lines();
    set_fill_style(SOLID_FILL, first);
    flood_fill(first_half_seed_x, first_half_seed_y, BLACK);
    set_fill_style(SOLID_FILL, second);
    flood_fill(second_half_seed_x, second_half_seed_y, BLACK);
}

void fill_preview_of(const color_pairs& colors, int e) { fill_preview(colors[e - 1][0], colors[e - 1][1]); }

void draw_palette() {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < grid_side; ++column) {
            const short x = short(468 + 30 * column), y = short(211 + 30 * row);
            const rect swatch{x, y, short(x + 30), short(y + 30)};
            fill(swatch, grid_side * row + column + 1);
            outline(swatch, BLACK);
        }
}

// Drawing on the whole screen again, as start-up set it.
void whole_screen_again() { set_viewport(0, 0, 639, 479, false); }

// The legend may not spill into the editor box beside it.
void draw_legend(color_pairs& colors) {
    set_viewport(legend_strip, true);
    other_empires(colors, 0);
    whole_screen_again();
}

void draw_editor(const color_pairs& colors) {
    draw_four_line_box(editor_box);
    outline(preview_square, BLACK);
    button_up(buttons.save);
    button_up(buttons.reset);
    draw_preview_lines();
    update_screen(colors, 1);
    outline(strip_outline, BLACK);
    draw_palette();
}

// What the editor keeps between passes.
struct editor_state {
    int selected = 1;
    int current = LIGHTGRAY;
    bool save_failed = false;
};

void reset_empire_colors(color_pairs& colors, editor_state& s) {
    mouse_lock(0, 0, 0, 0);
    show_resetting(buttons);
    load_colors(colors, 0, empire_pair_count - 1);
    button_up(buttons.reset);
    fill_preview_of(colors, s.selected);
    update_screen(colors, 0);
    mouse_unlock();
    mouse_on();
    fill(strip_inside, box_face_color);
    s.current = LIGHTGRAY;
}

void save_all_colors(const color_pairs& colors, editor_state& s) {
    mouse_lock(0, 0, 0, 0);
    show_storing(buttons);
    s.save_failed = !store_colors(buttons, colors);
    mouse_unlock();
}

// Above the diagonal from (253, 210) to (453, 390): the first colour's half.
bool in_first_half(int x, int y) { return 10 * (390 - y) > 9 * (453 - x); }

void paint_half(color_pairs& colors, const editor_state& s, int x, int y) {
    mouse_off();
    mouse_lock(0, 0, 0, 0);
    if (get_pixel(x, y) != BLACK) {  // black: the diagonal or the centre square
        colors[s.selected - 1][in_first_half(x, y) ? 0 : 1] = static_cast<short>(s.current);
        fill_preview_of(colors, s.selected);
    }
    mouse_unlock();
    mouse_on();
}

// A black swatch outline picks nothing: black would store as 0 and load back as 1.
void pick_palette_color(editor_state& s) {
    REGS last;
    do last = mouse_poll();
    while (left_or_right(last.bx));
    mouse_off_own();
    const int color = get_pixel(last.cx, last.dx);
    if (color != BLACK) {
        s.current = color;
        fill(strip_inside, color);
    }
    mouse_on();
}

// The empire whose button holds the pointer, or 0.
int empire_under_pointer() {
    for (int e = 1; e <= empire_pair_count; ++e)
        if (mouse_box(empire_button(e).box)) return e;
    return 0;
}

void select_empire(const color_pairs& colors, editor_state& s, int e) {
    mouse_off();
    mouse_lock(0, 0, 0, 0);
    update_screen(colors, 0);
    button_up(empire_button(s.selected));
    button_down(empire_button(e), DARKGRAY);
    s.selected = e;
    fill_preview_of(colors, e);
    mouse_unlock();
    mouse_on();
}

// One pass of the editing loop; the handlers are tried in this order.
void edit_once(color_pairs& colors, editor_state& s) {
    const REGS pass = mouse_poll();
    if (!left_or_right(pass.bx)) return;
    clear_failure(buttons, s.save_failed);
    if (menu_click(buttons.reset.box, pass)) {
        reset_empire_colors(colors, s);
    } else if (menu_click(buttons.save.box, pass)) {
        save_all_colors(colors, s);
    } else if (menu_click(preview_inside, pass)) {
        paint_half(colors, s, regs.cx, regs.dx);
    } else if (menu_click(palette_area, pass)) {
        pick_palette_color(s);
    } else if (menu_click(empire_area, pass)) {
        if (const int e = empire_under_pointer(); e != 0) select_empire(colors, s, e);
    }
}

}  // namespace

void update_screen(const color_pairs& colors, int flag) {
    mouse_off();
    for (int e = 1; e <= empire_pair_count; ++e) {
        if (flag) button_up(empire_button(e));
        large_empire_marker(marker_x(e), marker_y(e), colors[e - 1][0], colors[e - 1][1]);
    }
    mouse_on();
}

void change_colors(color_pairs& colors) {
    draw_legend(colors);
    mouse_off();
    mouse_position(0, 0);
    mouse_lock(0, 0, 0, 0);
    draw_editor(colors);
    mouse_unlock();
    mouse_position(438, 200);

    const shown_box said(editor_box, {});
    editor_state s;
    button_down(empire_button(s.selected), DARKGRAY);
    fill_preview_of(colors, s.selected);
    mouse_on();

    do edit_once(colors, s);
    while (mouse_box(stay_open_area));

    mouse_off();
    set_viewport(0, 25, 639, 479, true);  // everything below the menu bar
    clear_viewport();
    whole_screen_again();
    redraw_screen(colors);
    mouse_on();
}

}  // namespace vantor
