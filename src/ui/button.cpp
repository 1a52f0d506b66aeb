#include "ui/button.h"

#include "platform/surface.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

short s16(int v) { return static_cast<short>(v); }

// The eight segments around the rectangle, corners cut by two-pixel diagonals.
// The dark part is drawn last, so it owns the two points where the parts meet.
void outline(short x1, short y1, short x2, short y2, int light, int dark) {
    set_color(light);
    move_to(s16(x1 + 2), y2);
    line_to(x1, s16(y2 - 2));
    line_to(x1, s16(y1 + 2));
    line_to(s16(x1 + 2), y1);
    line_to(s16(x2 - 2), y1);
    line_to(x2, s16(y1 + 2));
    set_color(dark);
    line_to(x2, s16(y2 - 2));
    line_to(s16(x2 - 2), y2);
    line_to(s16(x1 + 2), y2);
}

void face(int x1, int y1, int x2, int y2) {
    set_fill_style(SOLID_FILL, LIGHTGRAY);
    bar(x1, y1, x2, y2);
}

// Redraws the label of the other look in the face colour, which removes exactly
// its pixels, then draws this look's label.
void label(short tx, short ty, const char* text, int erase_dx, int draw_dx, short color) {
    if (text == nullptr) return;
    set_color(get_pixel(s16(tx - 1), ty));
    out_text_xy(s16(tx + erase_dx), s16(ty + erase_dx), text);
    set_color(color);
    out_text_xy(s16(tx + draw_dx), s16(ty + draw_dx), text);
}

}  // namespace

void button_up(short x1, short y1, short x2, short y2, short tx, short ty, const char* text,
               short color) {
    own_driver_call(mouse_fn::hide_pointer);
    face(s16(x1 + 1), s16(y1 + 1), s16(x2 - 1), s16(y2 - 1));
    label(tx, ty, text, 1, 0, color);
    outline(x1, y1, x2, y2, WHITE, BLACK);
    own_driver_call(mouse_fn::show_pointer);
    mouse_on();
}

void button_down(short x1, short y1, short x2, short y2, short tx, short ty, const char* text,
                 short color) {
    const int background = get_bk_color();
    own_driver_call(mouse_fn::hide_pointer);
    face(s16(x1 + 2), s16(y1 + 2), s16(x2 - 2), s16(y2 - 2));
    label(tx, ty, text, 0, 1, color);
    outline(x1, y1, x2, y2, DARKGRAY, WHITE);
    while (one_button_held(mouse_poll().bx)) {
    }
    set_color(background);
}

void button_up(const button& b) { button_up(b, b.color); }

void button_up(const button& b, short color) {
    button_up(b.box.x1, b.box.y1, b.box.x2, b.box.y2, b.tx, b.ty, b.label, color);
}

void button_down(const button& b, short color) {
    button_down(b.box.x1, b.box.y1, b.box.x2, b.box.y2, b.tx, b.ty, b.label, color);
}

void press_button(const button& b, short pressed_color) {
    button_down(b, pressed_color);
    button_up(b);
}

}  // namespace vantor
