#include "ui/mouse.h"

#include "platform/surface.h"

namespace vantor {

REGS regs;

int mouse_box(short x1, short y1, short x2, short y2) {
    regs.ax = 3;
    int33(regs);
    const unsigned short x = regs.cx, y = regs.dx;
    return x >= static_cast<unsigned short>(x1) && x <= static_cast<unsigned short>(x2) &&
           y >= static_cast<unsigned short>(y1) && y <= static_cast<unsigned short>(y2);
}

void mouse_on() {
    regs.ax = 1;
    int33(regs);
}

void mouse_off() {
    regs.ax = 2;
    int33(regs);
    do {
        regs.ax = 3;
        int33(regs);
    } while (regs.bx == 1 || regs.bx == 2);
}

void mouse_lock(short left_x, short top_y, short right_x, short bottom_y) {
    if (left_x == 0 && top_y == 0 && right_x == 0 && bottom_y == 0) {
        left_x = right_x = static_cast<short>(regs.cx);
        top_y = bottom_y = static_cast<short>(regs.dx);
    }
    regs.ax = 7;
    regs.cx = static_cast<unsigned short>(left_x);
    regs.dx = static_cast<unsigned short>(right_x);
    int33(regs);
    regs.ax = 8;
    regs.cx = static_cast<unsigned short>(top_y);
    regs.dx = static_cast<unsigned short>(bottom_y);
    int33(regs);
}

void mouse_unlock() {
    regs.ax = 7;
    regs.cx = 0;
    regs.dx = static_cast<unsigned short>(get_max_x());
    int33(regs);
    regs.ax = 8;
    regs.cx = 0;
    regs.dx = static_cast<unsigned short>(get_max_y());
    int33(regs);
}

void mouse_position(short x_pos, short y_pos) {
    regs.ax = 4;
    regs.cx = static_cast<unsigned short>(x_pos);
    regs.dx = static_cast<unsigned short>(y_pos);
    int33(regs);
}

REGS mouse_poll() {
    REGS own;
    own.ax = 3;
    int33(own);
    return own;
}

}  // namespace vantor
