#pragma once
// The mouse wrappers. They share one register block, `regs`, and leave it as the
// driver returned it; callers read the button state and position from it.
#include "platform/mouse_driver.h"

namespace vantor {

extern REGS regs;

// 1 if the polled pointer lies in the inclusive rectangle; unsigned comparisons.
int mouse_box(short x1, short y1, short x2, short y2);
void mouse_on();
// Hides the pointer, then waits while exactly the left or exactly the right button is held.
void mouse_off();
// All four zero: pin the pointer at the cx, dx that the last wrapper left in regs.
void mouse_lock(short left_x, short top_y, short right_x, short bottom_y);
void mouse_unlock();
void mouse_position(short x_pos, short y_pos);

// A poll with a register block of the caller's own: function 3.
REGS mouse_poll();

inline bool left_or_right(unsigned short buttons) { return (buttons & 3) != 0; }

}  // namespace vantor
