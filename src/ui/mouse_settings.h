#pragma once
// MOUSESET: the pointer-speed dialog below the menu bar's "Mouse" button.
namespace vantor {

void set_mouse();

}  // namespace vantor
