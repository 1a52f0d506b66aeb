/*
 * Holds the fixed table of menu buttons and draws it; show_prompt changes a copy of the last
 * entry, so the table keeps its blank label.
 */
#include "ui/menu_bar.h"

#include "ui/box.h"

namespace vantor {

// Neighbouring boxes share no column: Exit ends at x 49, General starts at 50.
const button menu_bar[menu_item_count] = {
    {{7, 7, 49, 19}, 13, 10, "Exit", BLUE},       {{50, 7, 116, 19}, 56, 10, "General", BLUE},
    {{117, 7, 175, 19}, 123, 10, "Planet", BLUE}, {{176, 7, 225, 19}, 181, 10, "Fleet", BLUE},
    {{226, 7, 276, 19}, 232, 10, "Mouse", BLUE},  {{277, 7, 327, 19}, 282, 10, "Reset", BLUE},
    {{328, 7, 388, 19}, 341, 10, "Disk", BLUE},   {{389, 7, 634, 19}, 394, 10, " ", BLUE},
};

void draw_menu_bar() {
    draw_menu_box(menu_bar_area);
    for (const button& b : menu_bar) button_up(b);
}

void show_prompt(const char* text, short color) {
    button field = menu_bar[prompt_field];
    field.label = text;
    button_up(field, color);
}

}  // namespace vantor
