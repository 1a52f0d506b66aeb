// REDRAW: the galaxy map painter. Sizes the map from the head of planet.txt,
// stores the geometry, puts a dot at every grid point, a symbol in every cell
// that holds a known planet, and clears every other cell down to its dot.
#include "map/redraw.h"

#include "data/planet_db.h"
#include "data/turn_file.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "platform/surface.h"
#include "map/marks.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

[[noreturn]] void planet_file_missing() {
    console_print("Planet.txt not found\n");
    console_print("you need to create a total planet database list.");
    end_program(1, "Planet.txt not found");
}

int dot_color(int x, int y) { return x % 10 == 0 || y % 10 == 0 ? LIGHTGREEN : GREEN; }

void draw_dot_grid(const map_geometry& g) {
    for (int x = 1; x <= g.n; ++x)
        for (int y = 1; y <= g.n; ++y) put_pixel(g.grid_x(short(x)), g.grid_y(short(y)), dot_color(x, y));
}

// The offsets around a grid point are not wrapped to 16 bits, so a figure whose
// centre lies near the 16-bit limit stays off the screen instead of becoming a
// line or bar across it.
void clear_cell(const map_geometry& g, int px, int py) {
    const int half_w = g.cw / 2, half_h = g.ch / 2;
    bar(px - half_w, py - half_h, px + half_w, py + half_h);
}

struct marker_colors {
    int first, second;
};

// An empire without a colour pair is drawn in white.
marker_colors empire_colors(const color_pairs& colors, short n) {
    if (!has_empire_pair(n)) return {WHITE, WHITE};
    return {colors[n - 1][0], colors[n - 1][1]};
}

void draw_empire_marker(int px, int py, marker_colors c) { empire_marker(px, py, c.first, c.second); }

void draw_planet_symbol(const color_pairs& colors, const planet_row& row, int px, int py) {
    switch (row.owner) {
        case '?':
            set_color(WHITE);
            out_text_xy(px - 4, py - 3, "?");
            break;
        case 'N':
            set_color(WHITE);
            out_text_xy(px - 3, py - 3, "*");
            break;
        default:
            draw_empire_marker(px, py, empire_colors(colors, row.empire));
    }
}

void draw_planets(turn_file& file, const color_pairs& colors) {
    const map_geometry g = geometry(colors);
    painted_rows walk{file, row_columns::placement};
    planet_row row;
    while (next_painted_row(walk, row)) {
        const int px = g.grid_x(row.x), py = g.grid_y(row.y);
        clear_cell(g, px, py);
        draw_planet_symbol(colors, row, px, py);
        put_pixel(px, py, BLACK);
    }
}

// A cell whose centre is black holds a planet (or a command's drawing) and keeps
// it; every other cell is cleared down to its dot.
void clear_empty_cells(const map_geometry& g) {
    for (int x = 1; x <= g.n; ++x)
        for (int y = 1; y <= g.n; ++y) {
            const int px = g.grid_x(short(x)), py = g.grid_y(short(y));
            const int dot = get_pixel(px, py);
            if (dot == BLACK) continue;
            clear_cell(g, px, py);
            put_pixel(px, py, dot);
        }
}

}  // namespace

void redraw_screen(color_pairs& colors) {
    mouse_off();
    turn_file file;
    if (!file.open("planet.txt")) planet_file_missing();
    const map_geometry g = map_geometry_of(file);
    store_geometry(colors, g);
    draw_dot_grid(g);
    set_fill_style(SOLID_FILL, BLACK);
    draw_planets(file, colors);
    clear_empty_cells(g);
    set_fill_style(EMPTY_FILL, LIGHTGRAY);
    file.close();
    mouse_on();
}

}  // namespace vantor
