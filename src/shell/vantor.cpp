// The main module: the tables, the main loop over the menu bar, shutdown, and the
// fatal-error exit.
#include "shell/vantor.h"

#include <string>

#include "build_settings.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "platform/surface.h"
#include "shell/redraw.h"
#include "ui/button.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

bool clicked(short x1, short y1, short x2, short y2) {
    return mouse_box(x1, y1, x2, y2) && left_or_right(regs.bx);
}

void return_to_text_mode() {
    close_graph();
    console_text_mode();
    console_text_color(LIGHTGRAY);
    console_clear();
}

// One pass of the seven tests; false once "Exit" fires.
bool main_loop_pass(color_pairs& colors, fleet_table&) {
    if (clicked(50, 7, 116, 19)) {
        // General: attached with its menu.
    }
    if (clicked(117, 7, 175, 19)) {
        // Planet: attached with its menu.
    }
    if (clicked(176, 7, 225, 19)) {
        // Fleet: attached with its menu.
    }
    if (clicked(226, 7, 276, 19)) {
        button_down(226, 7, 276, 19, 232, 10, "Mouse", DARKGRAY);
        button_up(226, 7, 276, 19, 232, 10, "Mouse", BLUE);
    }
    if (clicked(277, 7, 327, 19)) {
        button_down(277, 7, 327, 19, 282, 10, "Reset", BLUE);
        button_up(277, 7, 327, 19, 282, 10, "Reset", BLUE);
        redraw_screen(colors);
    }
    if (clicked(328, 7, 388, 19)) {
        // Disk does nothing.
    }
    return !clicked(7, 7, 49, 19);
}

}  // namespace

void vantor_main() {
    color_pairs colors{};
    fleet_table fleet{};
    init(colors, 1, fleet);
    while (main_loop_pass(colors, fleet)) {
    }
    button_down(7, 7, 49, 19, 13, 10, "EXIT", DARKGRAY);
    button_up(7, 7, 49, 19, 13, 10, "EXIT", BLUE);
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
