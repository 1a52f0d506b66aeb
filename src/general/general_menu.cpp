// GENERAL: the General command menu. A box below the menu bar with a title and seven
// commands; it stays open while the pointer is inside it, and a click on a command
// puts the screen back and runs the command.
#include "general/general_menu.h"

#include "general/empire_colors.h"
#include "general/empire_profile.h"
#include "general/other_colors.h"
#include "general/reports.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "shell/redraw.h"
#include "ui/box.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"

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

bool in_top_strip() { return mouse_box(top_edge_strip) != 0; }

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

// The first command under a click in this pass, or the title when there is none.
general_command clicked_command(const REGS& pass) {
    for (int c = read_a_report; c < general_command_count; ++c)
        if (menu_click(commands[c].box, pass)) return general_command(c);
    return menu_title;
}

}  // namespace

void General(color_pairs& colors) {
    press_button(menu_bar[general_item]);
    mouse_off();
    saved_area under(menu_area);
    if (!under.held()) {  // the system ends silently; the user gets a line on stderr
        console_warn("vantor: not enough memory to open the General menu\n");
        end_program(1);
    }
    draw_menu_box(menu_area);
    for (const button& b : commands) button_up(b);
    mouse_on();

    do {
        const general_command command = clicked_command(mouse_poll());
        if (command == menu_title) continue;
        press_button(commands[command]);
        mouse_off();
        under.put_back();
        mouse_on();
        run(command, colors);
        break;
    } while (mouse_box(menu_area));

    mouse_off();
    under.put_back();  // nothing left to put back after a command
    mouse_on();
}

}  // namespace vantor
