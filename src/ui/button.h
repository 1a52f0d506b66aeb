#pragma once
// Push buttons: a light grey face, an outline with cut corners, a label.
#include "platform/surface.h"
#include "ui/rect.h"

namespace vantor {

// A button as the menus list them: where it is, where its label goes, the label and
// the label's colour at rest.
struct button {
    rect box;
    short tx = 0, ty = 0;
    const char* label = nullptr;  // null: no label
    short color = BLUE;
};

// The raised look. A null label draws no label.
void button_up(short x1, short y1, short x2, short y2, short tx, short ty, const char* text,
               short color);
// The pressed look, then waits for the mouse button's release. Leaves the pointer
// hidden one level deeper; a button_up afterwards shows it again.
void button_down(short x1, short y1, short x2, short y2, short tx, short ty, const char* text,
                 short color);

void button_up(const button& b);                // with its own label colour
void button_up(const button& b, short color);
void button_down(const button& b, short color);

// A click shown on the button: pressed, with the label in pressed_color, until the
// release, then raised with its own label colour. The pointer ends as it was.
void press_button(const button& b, short pressed_color = DARKGRAY);

}  // namespace vantor
