/*
 * Wraps the mouse driver in two ways: most functions go through the shared regs and leave the
 * driver's answer there, while own_driver_call and mouse_off_own use a separate block, so a
 * caller's values in regs survive them.
 */
#include "ui/mouse.h"

#include "platform/surface.h"

namespace vantor {

REGS regs;

namespace {

void call(std::uint16_t function) {
    regs.ax = function;
    int33(regs);
}

void call(std::uint16_t function, short cx, short dx) {
    regs.cx = static_cast<unsigned short>(cx);
    regs.dx = static_cast<unsigned short>(dx);
    call(function);
}

}  // namespace

int mouse_box(short x1, short y1, short x2, short y2) {
    call(mouse_fn::poll);
    // A negative bound wraps: x1 = -1 compares as 65535, not as left of the screen.
    const unsigned short x = regs.cx, y = regs.dx;
    return x >= static_cast<unsigned short>(x1) && x <= static_cast<unsigned short>(x2) &&
           y >= static_cast<unsigned short>(y1) && y <= static_cast<unsigned short>(y2);
}

void mouse_on() { call(mouse_fn::show_pointer); }

void mouse_off() {
    call(mouse_fn::hide_pointer);
    // Polls at least once, so regs ends with a poll's state, not the hide call's.
    do call(mouse_fn::poll);
    while (one_button_held(regs.bx));
}

void mouse_lock(short left_x, short top_y, short right_x, short bottom_y) {
    if (left_x == 0 && top_y == 0 && right_x == 0 && bottom_y == 0) {
        // Read before the confine calls below overwrite cx and dx; equal bounds leave the pointer
        // no room.
        left_x = right_x = static_cast<short>(regs.cx);
        top_y = bottom_y = static_cast<short>(regs.dx);
    }
    call(mouse_fn::confine_x, left_x, right_x);
    call(mouse_fn::confine_y, top_y, bottom_y);
}

void mouse_unlock() {
    call(mouse_fn::confine_x, 0, static_cast<short>(get_max_x()));
    call(mouse_fn::confine_y, 0, static_cast<short>(get_max_y()));
}

void mouse_position(short x_pos, short y_pos) { call(mouse_fn::set_position, x_pos, y_pos); }

REGS own_driver_call(std::uint16_t function) {
    REGS own;
    own.ax = function;
    int33(own);
    return own;
}

void mouse_off_own() {
    own_driver_call(mouse_fn::hide_pointer);
    while (one_button_held(mouse_poll().bx)) {
    }
}

}  // namespace vantor
