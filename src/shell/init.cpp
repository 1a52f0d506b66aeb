// Start-up: console, mouse check, the graphics screen, the menu bar, the turn
// data, the welcome box.
#include "build_settings.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "platform/surface.h"
#include "shell/redraw.h"
#include "shell/vantor.h"
#include "ui/button.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

// Two opposite corners of the button, then the point where its label is drawn.
struct menu_button {
    short x1, y1, x2, y2, tx, ty;
    const char* label;
};

// The last entry has a blank label and covers the same box as the prompt field in sector.cpp (389,
// 7 to 634, 19, text at 394, 10), so the two must change together.
constexpr menu_button menu_bar_buttons[] = {
    {7, 7, 49, 19, 13, 10, "Exit"},       {50, 7, 116, 19, 56, 10, "General"},
    {117, 7, 175, 19, 123, 10, "Planet"}, {176, 7, 225, 19, 181, 10, "Fleet"},
    {226, 7, 276, 19, 232, 10, "Mouse"},  {277, 7, 327, 19, 282, 10, "Reset"},
    {328, 7, 388, 19, 341, 10, "Disk"},   {389, 7, 634, 19, 394, 10, " "},
};

// Function 0 of interrupt 33h resets the mouse driver and leaves 0 in ax when none is installed.
void reset_driver(REGS& r) {
    r.ax = 0;
    int33(r);
}

// Runs before open_graph, so its messages go to the text console.
void check_mouse() {
    console_clear();
    console_print("looking for mouse\n");
    REGS r;
    reset_driver(r);
    if (r.ax == 0) {
        console_clear();
        console_print("mouse not found\n");
        console_print("you need a mouse to run this program");
        end_program(1);
    }
    console_print("mouse found\n");
}

struct text_line {
    short x, y;
    const char* text;
};

constexpr text_line credits[] = {
    {230, 175, VANTOR_CREDITS_1}, {235, 195, VANTOR_CREDITS_2}, {245, 210, VANTOR_CREDITS_3},
    {245, 230, VANTOR_CREDITS_4}, {250, 245, VANTOR_CREDITS_5},
};

// The frames grow outward a pixel at a time from 200, 150 to 197, 147; welcome_box saves exactly
// that outermost rectangle.
void draw_welcome_box() {
    set_fill_style(SOLID_FILL, LIGHTGRAY);
    bar(200, 150, 400, 265);
    set_color(BLACK);
    rectangle(200, 150, 400, 265);
    set_color(LIGHTBLUE);
    rectangle(199, 149, 401, 266);
    set_color(BLUE);
    rectangle(198, 148, 402, 267);
    set_color(WHITE);
    rectangle(197, 147, 403, 268);
    set_color(BLUE);
    for (const text_line& line : credits) out_text_xy(line.x, line.y, line.text);
}

void welcome_box() {
    image_buffer saved = allocate_image(image_size(197, 147, 403, 268));
    if (!saved) end_program(1);
    get_image(197, 147, 403, 268, *saved);
    draw_welcome_box();
    // Only the buttons are tested, so a click counts even while init holds the pointer at 0, 0.
    for (;;) {
        REGS own = mouse_poll();
        if (left_or_right(own.bx)) break;
    }
    put_image(197, 147, *saved);
}

}  // namespace

void draw_menu_bar() {
    set_color(WHITE);
    rectangle(0, 2, 639, 24);
    set_color(LIGHTBLUE);
    rectangle(1, 3, 638, 23);
    set_color(BLUE);
    rectangle(2, 4, 637, 22);
    set_fill_style(SOLID_FILL, LIGHTGRAY);
    bar(3, 5, 636, 21);
    for (const menu_button& b : menu_bar_buttons)
        button_up(b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, BLUE);
}

void init(color_pairs& colors, int flag, fleet_table& fleet) {
    check_mouse();
    open_graph();
    REGS r;
    reset_driver(r);
    mouse_off();
    mouse_position(0, 0);
    mouse_lock(0, 0, 0, 0);
    set_viewport(0, 0, 639, 479, false);
    clear_viewport();
    draw_menu_bar();
    mouse_off();
    // Colours must be loaded before the repaint, which draws empire markers with them and stores
    // the map geometry in pairs 45 to 47.
    load_colors(colors, 0, 44);
    redraw_screen(colors);
    load_array(fleet);
    // Comes after the repaint, so the pixels saved under the box include the finished map.
    if (flag) welcome_box();
    mouse_unlock();
    mouse_on();
}

}  // namespace vantor
