// REDRAW: the galaxy map painter. Sizes the map from the head of planet.txt,
// stores the geometry, puts a dot at every grid point, a symbol in every cell
// that holds a known planet, and clears every other cell down to its dot.
#include "shell/redraw.h"

#include <climits>
#include <iterator>

#include "data/planet_db.h"
#include "data/turn_file.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "platform/surface.h"
#include "shell/marks.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

struct tier {
    short least_count;  // the smallest sizing count that chooses this tier
    map_geometry geometry;
};

// Largest map first; the first tier whose least count is reached is chosen.
constexpr tier tiers[] = {
    {125, {.cw = 14, .ch = 10, .n = 45, .xoff = 0, .yoff = -2}},
    {80, {.cw = 18, .ch = 12, .n = 36, .xoff = -5, .yoff = 15}},
    {45, {.cw = 20, .ch = 16, .n = 27, .xoff = 25, .yoff = 0}},
    {SHRT_MIN, {.cw = 30, .ch = 22, .n = 18, .xoff = 25, .yoff = 30}},
};

[[noreturn]] void planet_file_missing() {
    console_print("Planet.txt not found\n");
    console_print("you need to create a total planet database list.");
    end_program(1);
}

// One whole-line read. The buffer is cleared first, so a short line has no
// second or third character rather than one left over from a longer line.
bool read_whole_line(turn_file& file, char (&line)[line_size]) {
    for (char& c : line) c = '\0';
    return file.read_line(line, line_size);
}

bool comma_line(const char* line) { return line[2] == ','; }
bool stop_line(const char* line) { return line[1] == 'P'; }

// The sizing count. When the file ends first, the count stands as it is then.
short sizing_count(turn_file& file) {
    char line[line_size];
    short k = 0;
    do {
        if (!read_whole_line(file, line)) return k;
    } while (!comma_line(line));
    for (;;) {
        if (!read_whole_line(file, line)) return k;
        if (!comma_line(line)) {
            --k;
            do {
                if (!read_whole_line(file, line)) return k;
            } while (!comma_line(line) && !stop_line(line));
        }
        ++k;
        if (stop_line(line)) return --k;
    }
}

const tier& tier_for(short k) {
    for (const tier& t : tiers)
        if (k >= t.least_count) return t;
    return tiers[std::size(tiers) - 1];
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

void draw_planet_symbol(turn_file& file, const color_pairs& colors, int owner, int px, int py) {
    switch (owner) {
        case '?':
            set_color(WHITE);
            out_text_xy(px - 4, py - 3, "?");
            break;
        case 'N':
            set_color(WHITE);
            out_text_xy(px - 3, py - 3, "*");
            break;
        default: {
            short n = 0;  // stays 0 when no number follows the '#'
            file.scan_int(n);
            draw_empire_marker(px, py, empire_colors(colors, n));
        }
    }
}

bool ends_row_list(int separator) {
    return separator == end_of_file || separator == '(' || separator == '\n';
}

void draw_planets(turn_file& file, const color_pairs& colors) {
    const map_geometry g = geometry(colors);
    file.rewind();
    if (!skip_to_row_list(file)) return;
    row_start row;
    read_row_start(file, row);
    do {
        if (is_page_break(row)) skip_page_break(file, row);
        if (!skip_name_block(file)) return;
        const int owner = read_owner_code(file);
        if (owner == end_of_file) return;
        const int px = g.grid_x(row.x), py = g.grid_y(row.y);
        clear_cell(g, px, py);
        draw_planet_symbol(file, colors, owner, px, py);
        put_pixel(px, py, BLACK);
        char rest[line_size];
        read_whole_line(file, rest);
        read_row_start(file, row);
    } while (!ends_row_list(row.separator));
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
    const map_geometry& g = tier_for(sizing_count(file)).geometry;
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
