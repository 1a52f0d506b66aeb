// The main module: the tables, the main loop over the menu bar, shutdown.
#include "program/vantor.h"

#include "fleet/fleet_menu.h"
#include "general/general_menu.h"
#include "planet/planet_menu.h"
#include "program/dropped_turn.h"
#include "program/init.h"
#include "map/redraw.h"
#include "ui/fatal.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"
#include "ui/mouse_settings.h"
#include "ui/shown.h"

namespace vantor {

namespace {

bool clicked(menu_item item) { return main_loop_click(menu_bar[item].box); }

// One pass of the seven tests; false once "Exit" fires.
bool main_loop_pass(color_pairs& colors, fleet_table& fleet) {
    if (clicked(general_item)) General(colors);
    if (clicked(planet_item)) Planet(colors);
    if (clicked(fleet_item)) Fleet(colors, fleet);
    if (clicked(mouse_item)) {
        const running_command named(menu_bar[mouse_item].label);
        press_button(menu_bar[mouse_item]);
        set_mouse();
    }
    if (clicked(reset_item)) {
        press_button(menu_bar[reset_item], BLUE);
        redraw_screen(colors);
    }
    if (clicked(disk_item)) {
        // Disk does nothing.
    }
    return !clicked(exit_item);
}

// "Exit" pressed and raised with its label in capitals, unlike the bar's "Exit".
void press_exit() {
    button exit = menu_bar[exit_item];
    exit.label = "EXIT";
    press_button(exit);
}

}  // namespace

void vantor_main() {
    color_pairs colors{};
    fleet_table fleet{};
    init(colors, 1, fleet);
    while (main_loop_pass(colors, fleet)) open_dropped_turn();
    press_exit();
    return_to_text_mode();
}

}  // namespace vantor
