#pragma once
// The mouse wrappers. They share one register block, `regs`, and leave it as the
// driver returned it; callers read the button state and position from it.
#include <iterator>

#include "platform/mouse_driver.h"
#include "ui/rect.h"

namespace vantor {

extern REGS regs;

// 1 if the polled pointer lies in the inclusive rectangle; unsigned comparisons.
int mouse_box(short x1, short y1, short x2, short y2);
inline int mouse_box(const rect& r) { return mouse_box(r.x1, r.y1, r.x2, r.y2); }
// Where a repeating command is left: the pointer in the strip along the top edge.
inline bool in_top_strip() { return mouse_box(top_edge_strip) != 0; }
void mouse_on();
// Hides the pointer, then waits while exactly the left or exactly the right button is held.
void mouse_off();
// All four zero: pin the pointer at the cx, dx that the last wrapper left in regs.
void mouse_lock(short left_x, short top_y, short right_x, short bottom_y);
void mouse_unlock();
// The pointer kept inside r.
inline void confine(const rect& r) { mouse_lock(r.x1, r.y1, r.x2, r.y2); }
void mouse_position(short x_pos, short y_pos);

// A driver call with a register block of the caller's own; `regs` is not touched.
REGS own_driver_call(std::uint16_t function);
// A poll with a register block of the caller's own.
inline REGS mouse_poll() { return own_driver_call(mouse_fn::poll); }
// As mouse_off, with a register block of its own, so `regs` keeps what the caller
// left there.
void mouse_off_own();

// A click, everywhere: the left or the right button down; the middle one never counts.
inline bool left_or_right(unsigned short buttons) { return (buttons & (left_button | right_button)) != 0; }
// What a wait for the release waits on: exactly one of left and right held. Both
// together, or the middle button among them, does not hold a wait.
inline bool one_button_held(unsigned short buttons) { return buttons == left_button || buttons == right_button; }

// The main loop's click: the pointer in r and a button down, in the same poll (the
// one mouse_box makes).
inline bool main_loop_click(const rect& r) { return mouse_box(r) && left_or_right(regs.bx); }
// A menu's click: the pointer in r by a fresh poll, and a button down in the poll the
// menu made at the top of its pass.
inline bool menu_click(const rect& r, const REGS& pass) { return mouse_box(r) && left_or_right(pass.bx); }

// The first of a table of buttons (records with a `box`) under a menu's click in this
// pass, each tested in table order with a fresh position test; null for none.
template <class Buttons>
auto clicked(const Buttons& buttons, const REGS& pass) -> decltype(&*std::begin(buttons)) {
    for (const auto& b : buttons)
        if (menu_click(b.box, pass)) return &b;
    return nullptr;
}

}  // namespace vantor
