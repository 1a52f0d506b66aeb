/*
 * Draws the shared part of a bar and handles its clicks, resolving label colours from the table at
 * each drawing. The caller saves the strip, draws, polls until done_clicked, then closes with the
 * same saved area.
 */
#include "fleet/command_bar.h"

#include "ui/fatal.h"
#include "ui/mouse.h"

namespace vantor {

short color_of(const label_color& c, const color_pairs& colors) {
    // The negative pair is caught first, as it would index before the table.
    return c.pair < 0 ? short(BLUE) : colors[c.pair][c.element];
}

button face(const bar_button& b, const color_pairs& colors) {
    return {b.box, b.tx, b.ty, b.label, color_of(b.color, colors)};
}

void draw_command_bar(const saved_area& under, const color_pairs& colors) {
    if (!under.held()) error("fleet", __LINE__);
    set_fill_style(SOLID_FILL, LIGHTGRAY);
    bar(bar_strip.x1, bar_strip.y1, bar_strip.x2, bar_strip.y2);
    button_up(face(done_button, colors));
    button_up(face(reset_button, colors));
}

bool bar_click(const bar_button& b, const REGS& last_polled) { return menu_click(b.box, last_polled); }

void show_press(const bar_button& b, const color_pairs& colors) { press_button(face(b, colors), b.pressed_color); }

bool done_clicked(const REGS& just_polled) { return menu_click(done_button.box, just_polled); }

void close_command_bar(saved_area& under, const color_pairs& colors) {
    // "Done" lies inside the strip, so a press drawn after put_back would stay on the restored
    // picture.
    show_press(done_button, colors);
    mouse_off();
    under.put_back();
    mouse_on();
}

}  // namespace vantor
