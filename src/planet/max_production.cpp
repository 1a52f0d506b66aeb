// The maximum-production display: thirteen band buttons, the OFF/ON switch and
// "Done" over the menu bar. Each click on a band reads planet.txt once per mouse
// button held and marks, greys or redraws every planet row's symbol on the map.
#include "planet/max_production.h"

#include "data/turn_file.h"
#include "platform/console.h"
#include "platform/surface.h"
#include "map/marks.h"
#include "ui/button.h"
#include "ui/command_bar.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

constexpr int left_pass = 1, right_pass = 0;
constexpr int band_width = 10;  // a band holds its lower bound and the nine after it

// A band's button, labelled in the band's colour, and the letter that marks its planets.
struct band_button : bar_button {
    const char* letter;
};

constexpr band_button bands[band_count] = {
    {{{4, 7, 40, 19}, 6, 10, "30 a"}, "a"},
    {{{41, 7, 77, 19}, 43, 10, "40 b"}, "b"},
    {{{78, 7, 114, 19}, 80, 10, "50 c"}, "c"},
    {{{115, 7, 151, 19}, 117, 10, "60 d"}, "d"},
    {{{152, 7, 188, 19}, 154, 10, "70 e"}, "e"},
    {{{189, 7, 225, 19}, 191, 10, "80 f"}, "f"},
    {{{226, 7, 262, 19}, 228, 10, "90 g", BLACK}, "g"},
    {{{263, 7, 313, 19}, 265, 10, "100 h"}, "h"},
    {{{314, 7, 361, 19}, 316, 10, "110 i"}, "i"},
    {{{362, 7, 409, 19}, 364, 10, "120 j"}, "j"},
    {{{410, 7, 457, 19}, 412, 10, "130 k"}, "k"},
    {{{458, 7, 505, 19}, 460, 10, "140 l"}, "l"},
    {{{506, 7, 553, 19}, 508, 10, "150 m"}, "m"},
};

constexpr button switch_off{{554, 7, 589, 19}, 560, 10, "OFF", DARKGRAY};
constexpr button switch_on_look{{554, 7, 589, 19}, 560, 10, "ON", BLUE};
constexpr button switch_pressed{{554, 7, 589, 19}, 560, 10, nullptr, DARKGRAY};
constexpr button done_button{{590, 7, 635, 19}, 594, 10, "Done", BLUE};
constexpr rect done_area{590, 7, 635, 20};  // a line taller than the button

int lower_bound(int band) { return 30 + band_width * band; }

void draw_band_bar(const color_pairs& colors) {
    for (int k = 0; k < band_count; ++k) button_up(face(bands[k], band_color(colors, k)));
    button_up(switch_off);
    button_up(done_button);
}

// The pointer stays pinned where the band was clicked until each pass frees it.
void mark_band(int band, unsigned short buttons, int switch_on, const color_pairs& colors) {
    show_press(bands[band], band_color(colors, band));
    mouse_lock(0, 0, 0, 0);
    const int color = band_color(colors, band), lower = lower_bound(band);
    if (buttons & left_button) display_max_prod(color, lower, left_pass, colors, bands[band].letter, switch_on);
    if (buttons & right_button) display_max_prod(color, lower, right_pass, colors, bands[band].letter, switch_on);
}

int toggle_switch(int switch_on) {
    button_down(switch_pressed, DARKGRAY);
    button_up(switch_on ? switch_off : switch_on_look);
    return !switch_on;
}

// --- the marking pass -------------------------------------------------------

bool ends_pass(int separator) { return separator == end_of_file || separator == '('; }

bool in_band(const production_row& row, int lower) {
    const max_production& p = row.production;
    return p.mark == 0 && p.value >= lower && p.value <= lower + band_width - 1;
}

void black_frame(int px, int py) { planet_frame(px, py, BLACK); }

// The letter's place right of the planet; the fill style goes back to light grey.
void clear_letter_area(int px, int py) {
    set_fill_style(SOLID_FILL, BLACK);
    bar(px + 3, py - 4, px + 9, py + 5);
    set_fill_style(SOLID_FILL, LIGHTGRAY);
}

void write_text(int x, int y, const char* text, int color) {
    set_color(color);
    out_text_xy(x, y, text);
}

// The symbol as the map painter draws it. An empire without a colour pair is drawn
// as the painter draws it: "?" for an unknown owner, a white marker otherwise.
void draw_normal_symbol(short empire, int px, int py, const color_pairs& colors) {
    if (empire == 0)
        write_text(px - 3, py - 3, "*", WHITE);
    else if (empire == -1)
        write_text(px - 4, py - 3, "?", WHITE);
    else if (!has_empire_pair(empire))
        empire_marker(px, py, WHITE, WHITE);
    else
        empire_marker(px, py, colors[empire - 1][0], colors[empire - 1][1]);
}

void draw_greyed_symbol(short empire, int px, int py) {
    if (empire == 0) {
        write_text(px - 3, py - 3, "*", DARKGRAY);
        return;
    }
    set_color(DARKGRAY);
    rectangle(px - 2, py - 2, px + 2, py + 2);
    set_color(BLACK);
    rectangle(px - 1, py - 1, px + 1, py + 1);
    put_pixel(px, py, BLACK);
}

}  // namespace

void visit_production_rows(turn_file& file, const std::function<void(const production_row&)>& visit) {
    file.rewind();
    if (!skip_to_row_list(file)) return;
    row_start start;
    read_row_start(file, start);
    while (!ends_pass(start.separator)) {
        if (is_page_break(start)) skip_page_break(file, start);
        if (!skip_name_block(file)) break;
        const int owner = read_owner_code(file);
        if (owner == end_of_file) break;
        production_row row;
        row.x = start.x;
        row.y = start.y;
        row.empire = read_empire_number(file, owner);
        row.production = read_max_production(file);
        if (row.production.mark == end_of_file) break;
        visit(row);
        char rest[line_size];
        file.read_line(rest, line_size);
        read_row_start(file, start);
    }
}

std::vector<production_row> read_production_rows(turn_file& file) {
    std::vector<production_row> rows;
    visit_production_rows(file, [&](const production_row& row) { rows.push_back(row); });
    return rows;
}

planet_look look_of(const production_row& row, int lower, int button) {
    const bool left = button == left_pass;
    switch (row.production.mark) {
        case '*': return left ? planet_look::unchanged : planet_look::greyed_star;
        case '?': return left ? planet_look::question_white : planet_look::question_grey;
        default: break;
    }
    if (in_band(row, lower)) return left ? planet_look::marked : planet_look::mark_removed;
    return left ? planet_look::normal : planet_look::greyed;
}

void mark_planet(const production_row& row, int color, int lower, int button, const color_pairs& colors,
                 const char* letter, int switch_on) {
    const map_geometry g = geometry(colors);
    const int px = g.grid_x(row.x), py = g.grid_y(row.y);
    switch (look_of(row, lower, button)) {
        case planet_look::unchanged: break;
        case planet_look::greyed_star:
            black_frame(px, py);
            write_text(px - 3, py - 3, "*", DARKGRAY);
            break;
        case planet_look::question_white: write_text(px - 4, py - 3, "?", WHITE); break;
        case planet_look::question_grey: write_text(px - 4, py - 3, "?", DARKGRAY); break;
        case planet_look::marked:
            draw_normal_symbol(row.empire, px, py, colors);
            black_frame(px, py);
            if (switch_on) {
                write_text(px + 3, py - 4, letter, color);
            } else {
                clear_letter_area(px, py);
                planet_frame(px, py, color);
            }
            break;
        case planet_look::mark_removed:
            draw_normal_symbol(row.empire, px, py, colors);
            black_frame(px, py);
            clear_letter_area(px, py);
            if (switch_on) write_text(px + 3, py - 4, letter, color);
            break;
        case planet_look::greyed:
            black_frame(px, py);
            clear_letter_area(px, py);
            draw_greyed_symbol(row.empire, px, py);
            break;
        case planet_look::normal: draw_normal_symbol(row.empire, px, py, colors); break;
    }
}

void display_max_prod(int color, int lower, int button, const color_pairs& colors, const char* letter,
                      int switch_on) {
    mouse_off();
    turn_file file;
    if (file.open("planet.txt")) {
        // Row by row as read: a pass holds no more than one row.
        visit_production_rows(file, [&](const production_row& row) {
            mark_planet(row, color, lower, button, colors, letter, switch_on);
        });
        file.close();
    } else {
        // The system says nothing here; the pass is left out and the bar stays usable.
        console_warn("vantor: planet.txt not found; no planets marked\n");
    }
    mouse_unlock();
    mouse_on();
}

void show_max(const color_pairs& colors) {
    int switch_on = 0;
    draw_band_bar(colors);
    REGS last;  // before the first poll no button counts as pressed
    do {
        if (const band_button* b = clicked(bands, last))
            mark_band(int(b - bands), last.bx, switch_on, colors);
        else if (menu_click(switch_off.box, last))
            switch_on = toggle_switch(switch_on);
        last = mouse_poll();
    } while (!menu_click(done_area, last));
    press_button(done_button);
}

}  // namespace vantor
