#pragma once
// MOUSESET: the pointer-speed dialog below the menu bar's "Mouse" button.
namespace vantor {

void set_mouse();

// The value the knob opens with for the driver's horizontal speed: 1 to 100.
short opening_value(short horizontal_speed);
// The speed a click gives the driver for the value shown: at least 5.
short applied_speed(short position);

}  // namespace vantor
