// "List your planets": the PLANETS section of empire.txt page by page in a large box
// over the map, with "Next" and "Done". The pointer stays in the button row while
// the list is shown; when it closes, everything below the menu bar is cleared and
// the map is painted again.
#include "planet/planet_list.h"

#include <string>
#include <vector>

#include "data/planet_list.h"
#include "data/turn_file.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/fatal.h"
#include "ui/mouse.h"
#include "ui/shown.h"

namespace vantor {

namespace {

constexpr rect list_box{0, 45, 639, 403};
constexpr rect button_row{535, 384, 634, 398};
constexpr rect below_menu_bar{0, 25, 639, 479};
constexpr button next_button{{535, 384, 585, 398}, 546, 388, "Next", BLUE};
constexpr button done_button{{586, 384, 634, 398}, 596, 388, "Done", BLUE};

constexpr short first_row_y = 70;
constexpr short row_height = 13;
constexpr short row_x = 35;
constexpr short strip_right = 630;
constexpr short strip_height = 20;  // each strip also covers the top of the next row


void draw_list_box() { draw_framed_box(list_box, {WHITE, LIGHTBLUE, BLUE, BLACK}); }

// The page's rows in words, without their line ends.
std::vector<std::string> page_text(const planet_page& page) {
    std::vector<std::string> rows;
    for (int r = 0; r < page.count; ++r) rows.push_back(line_as_said(page.row[r]));
    return rows;
}

// Every row's strip is blanked, so a short page leaves nothing of the one before.
void draw_page(planet_list& list, shown_box& said) {
    planet_page page;
    read_planet_page(list, page);
    said.say(page_text(page));
    for (int r = 0; r < page_rows; ++r) {
        const short y = short(first_row_y + row_height * r);
        fill({row_x, y, strip_right, short(y + strip_height)}, LIGHTGRAY);
        if (r < page.count) {
            set_color(BLACK);
            out_text_xy(row_x, y, page.row[r]);
        }
    }
}

// The last strip of a page runs over the top of the buttons, so they come after it.
void draw_buttons() {
    button_up(next_button);
    button_up(done_button);
}

// At the next section's title there is nothing more to read: the click closes the list.
void next_page(planet_list& list, shown_box& said) {
    press_button(next_button);
    mouse_off();
    if (!at_next_section(list)) {
        drop_page_break(list);
        if (!at_next_section(list)) draw_page(list, said);
    }
    draw_buttons();
}

void close_list(turn_file& file, color_pairs& colors) {
    mouse_off();
    file.close();
    fill(below_menu_bar, BLACK);
    redraw_screen(colors);
    mouse_on();
    mouse_unlock();
}

}  // namespace

void list_your_planets(color_pairs& colors) {
    turn_file file;
    if (!file.open("empire.txt")) silent_stop("vantor: empire.txt cannot be opened to list the planets\n");
    planet_list list{file};
    open_planet_list(list);  // nothing found: an empty page, closed with "Done"

    mouse_off();
    draw_list_box();
    confine(button_row);
    shown_box said(list_box, {});
    draw_page(list, said);
    draw_buttons();

    bool done = false;
    REGS pass;
    do {
        pass = mouse_poll();
        if (menu_click(next_button.box, pass)) next_page(list, said);
        if (menu_click(done_button.box, pass)) {
            press_button(done_button);
            done = true;
        }
    } while (!(left_or_right(pass.bx) && (done || at_next_section(list))));

    close_list(file, colors);
}

}  // namespace vantor
