#pragma once
// Push buttons: a light grey face, an outline with cut corners, a label.
#include <string_view>

namespace vantor {

// The raised look. A null label draws no label.
void button_up(short x1, short y1, short x2, short y2, short tx, short ty, const char* text,
               short color);
// The pressed look, then waits for the mouse button's release. Leaves the pointer
// hidden one level deeper; a button_up afterwards shows it again.
void button_down(short x1, short y1, short x2, short y2, short tx, short ty, const char* text,
                 short color);

}  // namespace vantor
