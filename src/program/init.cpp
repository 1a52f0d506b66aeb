// Start-up: console, mouse check, the graphics screen, the menu bar, the turn
// data, the welcome box.
#include "program/init.h"

#include "build_settings.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "ui/box.h"
#include "ui/fatal.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"
#include "ui/text_line.h"

namespace vantor {

namespace {

// Whether a driver and a mouse answer.
bool reset_driver() { return own_driver_call(mouse_fn::reset).ax != 0; }

void check_mouse() {
    console_clear();
    console_print("looking for mouse\n");
    if (!reset_driver()) {
        console_clear();
        console_print("mouse not found\n");
        console_print("you need a mouse to run this program");
        end_program(1, "mouse not found");
    }
    console_print("mouse found\n");
}

constexpr rect welcome_area{197, 147, 403, 268};

constexpr text_line credits[] = {
    {230, 175, VANTOR_CREDITS_1}, {235, 195, VANTOR_CREDITS_2}, {245, 210, VANTOR_CREDITS_3},
    {245, 230, VANTOR_CREDITS_4}, {250, 245, VANTOR_CREDITS_5},
};

void draw_welcome_box() {
    draw_four_line_box(welcome_area);
    draw_text_lines(credits, BLUE);
}

// Closed by a press; the release is not awaited. No memory: a silent stop.
void welcome_box() {
    saved_area under(welcome_area);
    if (!under.held()) end_program(1);
    draw_welcome_box();
    while (!left_or_right(mouse_poll().bx)) {
    }
    under.put_back();
}

}  // namespace

void load_fleet_table(fleet_table& fleet) {
    if (!load_array(fleet)) error("init", 175);
}

void init(color_pairs& colors, int flag, fleet_table& fleet) {
    check_mouse();
    open_graph();
    reset_driver();  // again, so positions are pixels of the graphics screen
    mouse_off();
    mouse_position(0, 0);
    mouse_lock(0, 0, 0, 0);
    set_viewport(0, 0, 639, 479, false);
    clear_viewport();
    draw_menu_bar();
    mouse_off();
    load_colors(colors, 0, 44);
    redraw_screen(colors);
    load_fleet_table(fleet);
    if (flag) welcome_box();
    mouse_unlock();
    mouse_on();
}

}  // namespace vantor
