// MOUSESET: the pointer-speed dialog below the menu bar's "Mouse" button. A box
// with a bevelled knob that follows the hidden pointer up and down and carries the
// speed, 1 to 100; the first click closes it and gives the driver that speed,
// which the window keeps for the next run.
#include "ui/mouse_settings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "ui/box.h"
#include "ui/fatal.h"
#include "ui/mouse.h"
#include "ui/shown.h"

namespace vantor {

namespace {

constexpr rect dialog_area{245, 2, 329, 143};  // saved, filled from y 3, and outlined
constexpr rect knob_travel{250, 33, 330, 132};  // the pointer's confinement
constexpr short knob_left = 250, knob_right = 324, value_x = 279;
constexpr short wipe_top = 7, wipe_bottom = 139;  // what the moving knob may leave behind
constexpr short knob_bottom_of_value = 133;      // value v: the knob's bottom edge at 133 - v
constexpr short fastest = 100, slowest_shown = 1, slowest_applied = 5;
constexpr short dialog_speed = 50, threshold = 50;

struct pointer_speed {
    short horizontal, vertical, double_speed_threshold;
};

pointer_speed read_speed() {
    const REGS r = own_driver_call(mouse_fn::read_speed);
    return {static_cast<short>(r.bx), static_cast<short>(r.cx), static_cast<short>(r.dx)};
}

void set_speed(short horizontal, short vertical, short double_speed_threshold) {
    REGS r;
    r.ax = mouse_fn::set_speed;
    r.bx = static_cast<unsigned short>(horizontal);
    r.cx = static_cast<unsigned short>(vertical);
    r.dx = static_cast<unsigned short>(double_speed_threshold);
    int33(r);
}

// The system ends without a word.
[[noreturn]] void no_memory() { silent_stop("vantor: not enough memory to open the mouse settings\n"); }

void draw_dialog_box() {
    fill({dialog_area.x1, short(dialog_area.y1 + 1), dialog_area.x2, dialog_area.y2}, LIGHTGRAY);
    draw_frame(dialog_area, {BLACK, WHITE, DARKGRAY});
}

// The empty knob with its bottom edge at b: two blue rectangles joined at the
// corners, and the four bevels between them filled.
void draw_knob(short b) {
    set_color(BLUE);
    rectangle(knob_left, b - 20, knob_right, b);
    rectangle(260, b - 15, 314, b - 5);
    line(knob_left, b - 20, 260, b - 15);
    line(knob_left, b, 260, b - 5);
    line(knob_right, b - 20, 314, b - 15);
    line(knob_right, b, 314, b - 5);
    set_fill_style(SOLID_FILL, WHITE);
    flood_fill(265, b - 18, BLUE);
    set_fill_style(SOLID_FILL, LIGHTGRAY);
    flood_fill(255, b - 10, BLUE);
    set_fill_style(SOLID_FILL, DARKGRAY);
    flood_fill(300, b - 2, BLUE);
    flood_fill(320, b - 10, BLUE);
}

std::vector<std::string> speed_text(short value) { return {"Mouse speed " + std::to_string(value)}; }

void write_value(short value, short b) {
    set_color(BLUE);
    out_text_xy(value_x, b - 13, std::to_string(value));
}

// The knob picture put at y, the old one wiped off above and below it.
void move_knob(const saved_area& knob, short y) {
    knob.copy_to(knob_left, y - 20);
    bar(knob_left, wipe_top, knob_right, y - 21);
    bar(knob_left, y + 1, knob_right, wipe_bottom);
}

}  // namespace

short opening_value(short horizontal_speed) {
    // A speed below 1 would put the knob below the slider, outside the box.
    return std::clamp(horizontal_speed, slowest_shown, fastest);
}

short applied_speed(short position) { return std::max(position, slowest_applied); }

void set_mouse() {
    const short setting = opening_value(read_speed().horizontal);
    set_speed(dialog_speed, dialog_speed, threshold);  // the knob moves at a known speed
    mouse_off();

    saved_area under(dialog_area);
    if (!under.held()) no_memory();
    draw_dialog_box();
    confine(knob_travel);

    const short b = knob_bottom_of_value - setting;
    draw_knob(b);
    saved_area knob(rect{knob_left, static_cast<short>(b - 20), knob_right, b});
    if (!knob.held()) no_memory();
    write_value(setting, b);
    shown_box said(dialog_area, speed_text(setting));
    mouse_position(value_x, b);
    set_fill_style(SOLID_FILL, LIGHTGRAY);

    short position = setting;
    int knob_y = -1;  // the knob is drawn on the first pass, wherever the pointer is
    REGS pass;
    do {
        pass = mouse_poll();
        const short y = static_cast<short>(pass.dx);
        if (y == knob_y) continue;
        knob_y = y;
        move_knob(knob, y);
        position = knob_bottom_of_value - y;
        write_value(position, y);
        said.say(speed_text(position));
    } while (!left_or_right(pass.bx));

    under.put_back();
    knob.release();
    mouse_unlock();
    mouse_on();
    const short speed = applied_speed(position);
    set_speed(speed, speed, threshold);
    keep_pointer_speed();
}

}  // namespace vantor
