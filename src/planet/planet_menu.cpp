// PLANET: the Planet command menu. A box below the menu bar with a title and three
// commands; it stays open while the pointer is inside it, and a click on a command
// puts the screen back and runs the command.
#include "planet/planet_menu.h"

#include "planet/max_production.h"
#include "planet/planet_info.h"
#include "planet/planet_list.h"
#include "ui/box.h"
#include "ui/command_menu.h"
#include "ui/fatal.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"
#include "ui/shown.h"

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

// No memory for a box: the system ends without a word.
[[noreturn]] void no_memory() { silent_stop("vantor: not enough memory to open the Planet menu\n"); }

// The band bar over the menu bar's row of buttons, put back when it is done.
void band_bar(const color_pairs& colors) {
    saved_area row(menu_bar_row);
    if (!row.held()) no_memory();
    show_max(colors);
    close_box(row);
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

}  // namespace

void Planet(color_pairs& colors) {
    command_menu menu(menu_bar[planet_item], menu_area, commands);
    if (!menu.opened()) no_memory();
    if (const auto command = menu.choose()) {
        const running_command named(menu.command_name(*command));
        run(planet_command(*command), colors);
    }
}

}  // namespace vantor
