// The main module: the tables, the main loop over the menu bar, shutdown, and the
// fatal-error exit.
#include "shell/vantor.h"

#include <string>

#include "build_settings.h"
#include "fleet/fleet_menu.h"
#include "general/general_menu.h"
#include "planet/planet_menu.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "platform/surface.h"
#include "shell/dropped_turn.h"
#include "shell/redraw.h"
#include "ui/menu_bar.h"
#include "ui/mouse_settings.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

void return_to_text_mode() {
    close_graph();
    console_text_mode();
    console_text_color(LIGHTGRAY);
    console_clear();
}

bool clicked(menu_item item) { return main_loop_click(menu_bar[item].box); }

// One pass of the seven tests; false once "Exit" fires.
bool main_loop_pass(color_pairs& colors, fleet_table& fleet) {
    if (clicked(general_item)) General(colors);
    if (clicked(planet_item)) Planet(colors);
    if (clicked(fleet_item)) Fleet(colors, fleet);
    if (clicked(mouse_item)) {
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

void error(const char* file_name, int line) {
    return_to_text_mode();
    console_print("Error in " + std::string(file_name) + " on line " + std::to_string(line) + "\n\n");
    console_print("Make sure that you have the following files\n");
    console_print("and that they are located in the same directory:\n");
    console_print("Empire.txt - Detailed empire listing\n");
    console_print("Report.txt - all of your reports\n");
    console_print("Planet.txt - Total planet database\n");
    console_print("Colors.cfg - colors of all the empires\n\n");
    console_print("Please call " VANTOR_SUPPORT_NAME "\n");
    console_print(VANTOR_SUPPORT_PHONE " and report the error\n");
    end_program(1);
}

}  // namespace vantor
