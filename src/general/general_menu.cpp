// GENERAL: the General command menu. A box below the menu bar with a title and seven
// commands; it stays open while the pointer is inside it, and a click on a command
// puts the screen back and runs the command.
#include "general/general_menu.h"

#include "general/empire_colors.h"
#include "general/empire_profile.h"
#include "general/other_colors.h"
#include "general/reports.h"
#include "map/redraw.h"
#include "ui/command_menu.h"
#include "ui/fatal.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"
#include "ui/shown.h"

namespace vantor {

namespace {

constexpr rect menu_area{4, 4, 181, 122};

enum general_command {
    menu_title,
    read_a_report,
    show_all_reports,
    read_all_reports,
    empire_profile,
    other_empires_list,
    set_empire_colors,
    set_other_colors,
    general_command_count
};

constexpr button commands[general_command_count] = {
    {{9, 9, 176, 21}, 13, 12, "General command menu", BLUE},
    {{9, 22, 176, 35}, 13, 26, "Read a report", BLUE},
    {{9, 36, 176, 49}, 13, 40, "Show all reports", BLUE},
    {{9, 50, 176, 63}, 13, 54, "Read all reports", BLUE},
    {{9, 64, 176, 77}, 13, 68, "Empire profile", BLUE},
    {{9, 78, 176, 91}, 13, 82, "Other empires", BLUE},
    {{9, 92, 176, 105}, 13, 96, "Set empire colors", BLUE},
    {{9, 106, 176, 118}, 13, 109, "Set other colors", BLUE},
};

// The map repainted with the pointer held where it stands.
void repaint_with_pointer_still(color_pairs& colors) {
    mouse_lock(0, 0, 0, 0);
    redraw_screen(colors);
    mouse_unlock();
}

void run(general_command command, color_pairs& colors) {
    switch (command) {
        case read_a_report:  // the reader leaves the pointer in the top strip on a cancel
            do {
                read_reports(0, colors);
                repaint_with_pointer_still(colors);
            } while (!in_top_strip());
            break;
        case show_all_reports: show_reports(colors); break;
        case read_all_reports:
            read_reports(1, colors);
            repaint_with_pointer_still(colors);
            break;
        case empire_profile: empire(colors); break;
        case other_empires_list: other_empires(colors, 1); break;
        case set_empire_colors: change_colors(colors); break;
        case set_other_colors: change_mission_colors(colors); break;
        default: break;
    }
    mouse_position(80, 15);  // on the menu bar's "General"
}

}  // namespace

void General(color_pairs& colors) {
    command_menu menu(menu_bar[general_item], menu_area, commands);
    if (!menu.opened()) silent_stop("vantor: not enough memory to open the General menu\n");
    const auto command = menu.choose();
    if (!command) return;
    const running_command named(menu.command_name(*command));
    mouse_on();
    run(general_command(*command), colors);
    mouse_off();  // as the menu's own close: hides, and waits for the release
    mouse_on();
}

}  // namespace vantor
