// FLEET: the Fleet command menu. A box below the menu bar with a title and seven
// commands; it stays open while the pointer is inside it, and a click on a command
// puts the screen back and runs the command.
#include "fleet/fleet_menu.h"

#include "fleet/fatal_lines.h"
#include "fleet/fleet_list.h"
#include "fleet/fleet_marks.h"
#include "fleet/fleet_review.h"
#include "fleet/ship_types.h"
#include "fleet/starbases.h"
#include "ui/command_menu.h"
#include "ui/fatal.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"
#include "ui/shown.h"

namespace vantor {

namespace {

constexpr rect menu_area{154, 4, 320, 123};

enum fleet_command {
    menu_title,
    show_fleets_and_ships,
    review_a_fleet,
    show_fleet_destinations,
    find_list_fleets,
    show_starbase_marks,
    review_a_starbase,
    show_starbase_destinations,
    fleet_command_count
};

// Fleet commands in blue, starbase commands in red; the title is never tested.
constexpr button commands[fleet_command_count] = {
    {{159, 9, 315, 21}, 162, 12, "Fleet command menu", BLUE},
    {{159, 22, 315, 35}, 162, 26, "Show fleets/ships", BLUE},
    {{159, 36, 315, 49}, 162, 40, "Review a fleet", BLUE},
    {{159, 50, 315, 63}, 162, 54, "Show destination", BLUE},
    {{159, 64, 315, 77}, 162, 68, "Find/List fleets", BLUE},
    {{159, 78, 315, 91}, 162, 82, "Show Starbases", RED},
    {{159, 92, 315, 105}, 162, 96, "Review a Starbase", RED},
    {{159, 106, 315, 118}, 162, 110, "Show destination", RED},
};

// After a display command the pointer rests on the menu bar's "Fleet".
void rest_on_fleet_button() {
    mouse_position(200, 14);
    mouse_on();
}

void run(fleet_command command, color_pairs& colors, fleet_table& fleet) {
    switch (command) {
        case show_fleets_and_ships:
            display_fleets(0, colors, fleet);
            display_ships(colors, fleet);
            rest_on_fleet_button();
            break;
        case review_a_fleet:  // each pass repaints the marks over the last highlight
            do {
                display_fleets(0, colors, fleet);
                find_fleets(colors, fleet);
            } while (!in_top_strip());
            break;
        case show_fleet_destinations:
            display_fleets(1, colors, fleet);
            rest_on_fleet_button();
            break;
        case find_list_fleets:
            mouse_on();
            locate_a_fleet(fleet, colors);
            break;
        case show_starbase_marks:
            show_starbases(0, colors);
            rest_on_fleet_button();
            break;
        case review_a_starbase:
            do {
                show_starbases(0, colors);
                review_starbase(colors);
            } while (!in_top_strip());
            mouse_on();
            break;
        case show_starbase_destinations:
            show_starbases(1, colors);
            rest_on_fleet_button();
            break;
        default: break;
    }
}

}  // namespace

void Fleet(color_pairs& colors, fleet_table& fleet) {
    command_menu menu(menu_bar[fleet_item], menu_area, commands);
    if (!menu.opened()) error("fleet", fleet_fatal_line::menu_no_memory);
    if (const auto command = menu.choose()) {
        const running_command named(menu.command_name(*command));
        run(fleet_command(*command), colors, fleet);
    }
}

}  // namespace vantor
