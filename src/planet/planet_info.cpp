// PLANET: "Info on a planet", one pass. The player picks a planet on the map, its
// cell is framed in light red, and a box across the top of the screen shows the
// planet's row of planet.txt under the column headings until the pointer leaves it.
#include "planet/planet_info.h"

#include <cstring>
#include <string>
#include <vector>

#include "data/turn_file.h"
#include "platform/surface.h"
#include "map/sector.h"
#include "ui/box.h"
#include "ui/fatal.h"
#include "ui/mouse.h"
#include "ui/shown.h"
#include "ui/text_line.h"

namespace vantor {

namespace {

constexpr rect info_box{0, 0, 639, 50};

constexpr text_line headings[] = {
    {7, 5, "Coord                               Max  Year               Curr Stored  Year"},
    {7, 15, " X,Y   Planet Name           Owner  Prod Seen    ARs  GBs   Prod Points  Scout"},
};

constexpr short x_at = 10, y_at = 30, row_text_at = 48, text_y = 30;

// Up to and including the next line feed, or to the end of the file.
void skip_rest_of_line(turn_file& file) {
    int c;
    do c = file.get_char();
    while (c != '\n' && c != end_of_file);
}

void draw_info_box(const planet_info_row& row) {
    draw_four_line_box(info_box);
    draw_text_lines(headings, BLUE);
    set_color(BLACK);
    out_text_xy(x_at, text_y, std::to_string(row.x));
    out_text_xy(y_at, text_y, std::to_string(row.y));
    out_text_xy(row_text_at, text_y, row.text);
}

// The box in words: the headings, then the planet's coordinates and its row.
std::vector<std::string> info_text(const planet_info_row& row) {
    std::vector<std::string> lines = texts_of(headings);
    lines.push_back(std::to_string(row.x) + "," + std::to_string(row.y) + row.text);
    return lines;
}

// A click inside the box does nothing; only leaving it closes the box.
void wait_in_box() {
    while (mouse_box(info_box)) {
    }
}

}  // namespace

void cut_row_text(char* text) {
    std::size_t length = std::strlen(text);
    if (length >= row_text_size - 1 && static_cast<unsigned char>(text[row_text_size - 2]) < '9')
        length = row_text_size - 2;
    if (length > 0 && text[length - 1] == '\n') --length;
    text[length] = '\0';
}

bool find_planet_row(turn_file& file, short mx, short my, planet_info_row& out) {
    short x = 0, y = 0;
    file.scan_int(x);  // the first line's numbers are read, never compared
    file.get_char();
    file.scan_int(y);
    for (;;) {
        skip_rest_of_line(file);
        const bool x_read = file.scan_int(x);
        const int separator = file.get_char();
        const bool y_read = file.scan_int(y);
        if (x_read && y_read && x == mx && y == my) {
            out.x = x;
            out.y = y;
            file.read_line(out.text, row_text_size);
            cut_row_text(out.text);
            return true;
        }
        if (separator == end_of_file) return false;
    }
}

int locate_planet(const color_pairs& colors) {
    const pick_result picked = sector_picker(colors, sector_picks[planet_info_pick]);
    if (picked.status == pick_status::cancelled) return 1;
    if (picked.status == pick_status::nothing_chosen) {  // no planet on the map: nothing to look up
        mouse_on();
        return 1;
    }

    turn_file file;
    if (!file.open("planet.txt")) silent_stop("vantor: planet.txt cannot be opened to show the planet's row\n");
    // A cell without a row (a mark of another command taken for a planet) shows its
    // coordinates under the headings and nothing more.
    planet_info_row row{picked.mx, picked.my};
    find_planet_row(file, picked.mx, picked.my, row);

    saved_area under(info_box);
    if (!under.held()) silent_stop("vantor: not enough memory to open the planet info box\n");
    draw_info_box(row);
    const shown_box said(info_box, info_text(row));
    file.close();

    mouse_position(628, 5);  // top right of the box
    mouse_on();
    wait_in_box();

    close_box(under);
    return 1;
}

}  // namespace vantor
