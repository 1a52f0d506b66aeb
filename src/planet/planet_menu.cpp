// PLANET: the Planet command menu. A box below the menu bar with a title and three
// commands; it stays open while the pointer is inside it, and a click on a command
// puts the screen back and runs the command.
#include "planet/planet_menu.h"

#include "planet/max_production.h"
#include "planet/planet_info.h"
#include "planet/planet_list.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "ui/box.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

constexpr rect menu_area{75, 4, 241, 68};
constexpr rect menu_bar_row{4, 6, 635, 19};  // what the band bar covers

enum planet_command { menu_title, info_on_a_planet, show_max_production, list_your_planets_cmd,
                      planet_command_count };

constexpr button commands[planet_command_count] = {
    {{80, 9, 236, 21}, 83, 12, "Planet command menu", BLUE},
    {{80, 22, 236, 35}, 83, 26, "Info on a planet", BLUE},
    {{80, 36, 236, 49}, 83, 40, "Show max production", BLUE},
    {{80, 50, 236, 63}, 83, 54, "List your planets", BLUE},
};

// No memory for a box: the program ends with status 1 and, since the system says
// nothing, a line on stderr for the user.
[[noreturn]] void no_memory() {
    console_warn("vantor: not enough memory to open the Planet menu\n");
    end_program(1);
}

bool in_top_strip() { return mouse_box(top_edge_strip) != 0; }

// The band bar over the menu bar's row of buttons, put back when it is done.
void band_bar(const color_pairs& colors) {
    saved_area row(menu_bar_row);
    if (!row.held()) no_memory();
    show_max(colors);
    mouse_off();
    row.put_back();
    mouse_on();
}

// The box was put back with the pointer hidden; the band bar's buttons show it.
void run(planet_command command, color_pairs& colors) {
    if (command != show_max_production) mouse_on();
    switch (command) {
        case info_on_a_planet:
            do locate_planet(colors);
            while (!in_top_strip());
            break;
        case show_max_production: band_bar(colors); break;
        case list_your_planets_cmd: list_your_planets(colors); break;
        default: break;
    }
    mouse_position(150, 15);  // on the menu bar's "Planet"
}

// The first command under a click in this pass, or the title when there is none.
planet_command clicked_command(const REGS& pass) {
    for (int c = info_on_a_planet; c < planet_command_count; ++c)
        if (menu_click(commands[c].box, pass)) return planet_command(c);
    return menu_title;
}

}  // namespace

void Planet(color_pairs& colors) {
    press_button(menu_bar[planet_item]);
    mouse_off();
    saved_area under(menu_area);
    if (!under.held()) no_memory();
    draw_menu_box(menu_area);
    for (const button& b : commands) button_up(b);
    mouse_on();

    do {
        const planet_command command = clicked_command(mouse_poll());
        if (command == menu_title) continue;
        press_button(commands[command]);
        mouse_off();
        under.put_back();
        run(command, colors);
        return;
    } while (mouse_box(menu_area));

    mouse_off();
    under.put_back();
    mouse_on();
}

}  // namespace vantor
