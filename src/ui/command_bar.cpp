/*
 * Draws and closes the button strip by turning each bar_button into a plain button with the
 * resting colour passed in.
 */
#include "ui/command_bar.h"

#include "ui/mouse.h"

namespace vantor {

button face(const bar_button& b, short color) { return {b.box, b.tx, b.ty, b.label, color}; }

void show_press(const bar_button& b, short color) { press_button(face(b, color), b.pressed_color); }

void draw_command_bar() {
    fill(bar_strip, LIGHTGRAY);
    button_up(face(bar_done, BLUE));
    button_up(face(bar_reset, BLUE));
}

bool done_clicked(const REGS& just_polled) { return menu_click(bar_done.box, just_polled); }

void close_command_bar(saved_area& under) {
    // Waits for the release while Done is still on screen.
    show_press(bar_done, BLUE);
    close_box(under);
}

}  // namespace vantor
