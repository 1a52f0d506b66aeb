// The fleet list: a box over the map with the fleet table 30 rows a page, seven
// buttons to page and sort, and a row highlight that follows the pointer. A click on
// a row closes the list and shows that fleet on the map.
#include "fleet/fleet_list.h"

#include <optional>
#include <string>
#include <vector>

#include "data/missions.h"
#include "platform/surface.h"
#include "map/marks.h"
#include "map/redraw.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/mouse.h"
#include "ui/shown.h"

namespace vantor {

namespace {

constexpr rect list_area{5, 26, 633, 424};
constexpr rect rows_area{9, 108, 629, 424};
constexpr rect range_origin_area{580, 52, 615, 67};  // on the face of "Range"

enum list_button { pg_up, pg_down, id_sort, location_sort, destination_sort, mission_sort, range_sort,
                   list_button_count };

constexpr button list_buttons[list_button_count] = {
    {{22, 50, 106, 69}, 48, 57, "Pg Up", BLUE},
    {{107, 50, 191, 69}, 121, 57, "Pg Down", BLUE},
    {{192, 50, 276, 69}, 226, 57, "ID", BLUE},
    {{277, 50, 361, 69}, 287, 57, "Location", BLUE},
    {{362, 50, 456, 69}, 366, 57, "Destination", BLUE},
    {{457, 50, 531, 69}, 468, 57, "Mission", BLUE},
    {{532, 50, 617, 69}, 536, 57, "Range", BLUE},
};

// The four sort buttons, in table order from "ID": where each says "sorting"
// while it sorts, and its order.
struct sort_button_info {
    short sorting_x;
    sort_key key;
};
constexpr sort_button_info sort_buttons[] = {
    {208, sort_key::id}, {287, sort_key::location}, {366, sort_key::destination}, {466, sort_key::mission},
};
const sort_button_info& sort_info(list_button b) { return sort_buttons[b - id_sort]; }

struct heading {
    short x;
    const char* text;
};
constexpr heading headings[] = {
    {10, " #"}, {38, "Sector"}, {93, "MPH"}, {120, "Max"}, {155, "ROE"}, {194, "Orders"}, {292, "Dest"},
    {334, "ETA"}, {365, "BB"}, {403, "CA"}, {441, "DD"}, {479, "TT"}, {517, "AR"}, {555, "SC"}, {593, "ET"},
};
constexpr short heading_y = 100;

constexpr short first_row_y = 120, row_height = 10;
constexpr short first_highlight_y = 118;  // the highlight's top edge on row 0

void text_at(short x, short y, const std::string& s) { out_text_xy(x, y, s); }

void print_row(const node& f, short y, const color_pairs& colors) {
    set_color(row_color(f, colors));
    text_at(10, y, std::to_string(f.number));
    text_at(42, y, std::to_string(f.xloc));
    text_at(62, y, std::to_string(f.yloc));
    text_at(101, y, std::to_string(f.speed));
    text_at(128, y, std::to_string(f.max_speed));
    text_at(150, y, std::to_string(f.ROE));
    text_at(174, y, orders_text(f));
    text_at(290, y, std::to_string(f.xend));
    text_at(309, y, std::to_string(f.yend));
    text_at(340, y, std::to_string(f.time));
    // A type the fleet has none of leaves its column empty.
    const struct { short x, count; } ships[] = {
        {365, f.BB}, {403, f.CA}, {441, f.DD}, {479, f.TT}, {517, f.AR}, {555, f.SC}, {593, f.ET},
    };
    for (const auto& s : ships)
        if (s.count != 0) text_at(s.x, y, std::to_string(s.count));
}

void clear_list_area() { fill(list_area, BLACK); }

void blank_range_origin() { fill(range_origin_area, LIGHTGRAY); }

void show_range_origin(short ox, short oy) {
    set_color(BLUE);
    text_at(580, 57, std::to_string(ox));
    text_at(600, 57, std::to_string(oy));
}

void highlight_frame(short h, int color) {
    set_color(color);
    rectangle(rows_area.x1, h, rows_area.x2, h + row_height);
}

// A row of the list in words, each column with its heading's name.
std::string row_text(const node& f) {
    const auto n = [](int v) { return std::to_string(v); };
    std::string text = "Fleet " + n(f.number) + ", sector (" + n(f.xloc) + "," + n(f.yloc) + "), MPH " + n(f.speed) +
                       ", max " + n(f.max_speed) + ", ROE " + n(f.ROE);
    const std::string orders = orders_text(f);
    if (!orders.empty()) text += ", " + orders;
    text += ", dest (" + n(f.xend) + "," + n(f.yend) + "), ETA " + n(f.time);
    const struct { const char* name; short count; } ships[] = {
        {"BB", f.BB}, {"CA", f.CA}, {"DD", f.DD}, {"TT", f.TT}, {"AR", f.AR}, {"SC", f.SC}, {"ET", f.ET},
    };
    for (const auto& s : ships)
        if (s.count != 0) text += ", " + std::string(s.name) + " " + n(s.count);
    return text;
}

struct fleet_list {
    fleet_table& fleet;
    color_pairs& colors;
    int top = 0;
    int selected = -1;  // none
    std::optional<shown_box> said;  // while the list is on the screen

    // The page from `top` drawn, and said.
    void show_page() {
        print_fleet(fleet, top, colors);
        std::vector<std::string> rows;
        for (int r = 0; r < rows_per_page; ++r)
            if (is_used(fleet, top + r)) rows.push_back(row_text(fleet[top + r]));
        if (!said) said.emplace(list_area, std::move(rows));
        else said->say(std::move(rows));
    }

    void open() {
        mouse_off();
        mouse_position(300, 50);
        draw_box();
        show_page();
        mouse_on();
    }

    void page(int new_top) {
        if (new_top == top) return;
        top = new_top;
        show_page();
    }

    void page_button(list_button b) {
        button_up(list_buttons[b]);
        page(b == pg_up ? page_up_top(top) : page_down_top(fleet, top));
    }

    void sort_button(list_button b) {
        const button& own = list_buttons[b];
        const button sorting{own.box, sort_info(b).sorting_x, own.ty, "sorting", DARKGRAY};
        button_up(sorting);
        mouse_off();
        blank_range_origin();  // the origin belongs to the range order only
        sort_fleets(fleet, sort_info(b).key);
        button_up(own);
        top = 0;
        show_page();
    }

    // The map in full for the pick, then the list again in range order.
    void range_button() {
        // It stays pressed; button_down has left the pointer hidden for the repaint,
        // so one show makes it visible for the pick.
        clear_list_area();
        said.reset();  // the map alone, for the pick
        redraw_screen(colors);
        mouse_unlock();
        mouse_on();
        const pick_result origin = sector_picker(colors, sector_picks[range_origin_pick]);
        mouse_lock(0, 0, 0, 0);  // the picker has left the pointer hidden
        const bool picked = sort_by_range_from(fleet, origin);
        draw_box();
        if (picked) show_range_origin(origin.mx, origin.my);
        top = 0;
        show_page();
        mouse_unlock();
        mouse_position(300, 175);
        mouse_on();
    }

    // Each button holds the pointer still and shows itself pressed until the release.
    void run(list_button b) {
        mouse_lock(0, 0, 0, 0);
        button_down(list_buttons[b], DARKGRAY);
        switch (b) {
            case pg_up:
            case pg_down: page_button(b); break;
            case range_sort: range_button(); return;  // it frees and places the pointer itself
            default: sort_button(b); break;
        }
        mouse_unlock();
        mouse_on();
    }

    // A black frame on the row under the pointer, moved one row a poll; a click
    // selects that row's record and sends the pointer out of the box.
    void highlight_rows() {
        mouse_off();
        int row = 0;
        short h = first_highlight_y;
        highlight_frame(h, BLACK);
        REGS own;
        do {
            own = mouse_poll();
            const short py = short(own.dx);
            if (h + row_height < py && py < 414) {
                highlight_frame(h, LIGHTGRAY);
                h += row_height;
                ++row;
                highlight_frame(h, BLACK);
                mouse_position(300, h);
            }
            if (h - row_height > py && py > 108) {
                highlight_frame(h, LIGHTGRAY);
                h -= row_height;
                --row;
                highlight_frame(h, BLACK);
                mouse_position(300, h);
            }
        } while (mouse_box(rows_area) && !left_or_right(own.bx));
        highlight_frame(h, LIGHTGRAY);
        if (left_or_right(own.bx)) {
            selected = top + row;
            mouse_position(300, 0);
        }
        mouse_on();
    }

    void loop() {
        while (mouse_box(list_area)) {
            if (const button* b = clicked(list_buttons, mouse_poll())) run(list_button(b - list_buttons));
            else if (mouse_box(rows_area)) highlight_rows();
        }
    }

    // The chosen fleet, if any: a white square on its cell, a line in its mission
    // colour to its destination and a small square there.
    void mark_selected() const {
        if (!is_used(fleet, selected)) return;
        const on_the_map keep_off_the_bar;
        const node& f = fleet[selected];
        const map_geometry g = geometry(colors);
        const short x = g.grid_x(f.xloc), y = g.grid_y(f.yloc);
        const short ex = g.grid_x(f.xend), ey = g.grid_y(f.yend);
        set_color(WHITE);
        rectangle(x - 4, y - 4, x + 4, y + 4);
        set_color(row_color(f, colors));  // white for a code outside 0-15, as on its row
        line(x, y, ex, ey);
        rectangle(ex - 1, ey - 1, ex + 1, ey + 1);
    }

    int close() {
        mouse_off();
        clear_list_area();
        said.reset();
        redraw_screen(colors);
        mouse_position(300, 0);
        mark_selected();
        mouse_on();
        return selected >= 0 ? selected : top;
    }
};

}  // namespace

std::string orders_text(const node& f) {
    if (!is_mission_code(f.mission)) return "";
    const int number = f.mission == mission_guard_starbase ? f.starbase : f.j_fleet;
    return mission_short_name(f.mission, number);
}

short row_color(const node& f, const color_pairs& colors) {
    if (!is_mission_code(f.mission)) return WHITE;
    return mission_color(colors, f.mission);
}

void draw_box() {
    draw_frame(list_area, {WHITE, BLUE, LIGHTBLUE, BLACK});
    fill({9, 30, 629, 220}, LIGHTGRAY);
    for (const button& b : list_buttons) button_up(b);
    set_color(BLUE);
    for (const heading& h : headings) text_at(h.x, heading_y, h.text);
}

void print_fleet(const fleet_table& fleet, int top, const color_pairs& colors) {
    for (int r = 0; r < rows_per_page; ++r) {
        const short y = short(first_row_y + row_height * r);
        fill({rows_area.x1, y, rows_area.x2, short(y + row_height)}, LIGHTGRAY);  // overlaps the next row's first line
        if (is_used(fleet, top + r)) print_row(fleet[top + r], y, colors);
    }
    set_fill_style(SOLID_FILL, LIGHTGRAY);
}

int locate_a_fleet(fleet_table& fleet, color_pairs& colors) {
    fleet_list list{fleet, colors};
    list.open();
    list.loop();
    return list.close();
}

}  // namespace vantor
