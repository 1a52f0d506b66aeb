#pragma once
// A bar of push buttons that takes the place of the menu bar while a display waits
// for the player. Its buttons are labelled in colours their module takes from the
// colour table, so each bar is also a legend; each keeps its pressed label colour.
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/rect.h"

namespace vantor {

struct bar_button {
    rect box;
    short tx = 0, ty = 0;
    const char* label = nullptr;  // null: no label
    short pressed_color = DARKGRAY;
};

// The push button as drawn at rest, its label in `color`.
button face(const bar_button& b, short color);
// Pressed with its pressed label colour until the release, then raised with `color`.
void show_press(const bar_button& b, short color);

// The bars of the fleet displays cover the strip (0, 0)-(639, 24) and end with
// "Done" in the top right corner, "Reset" under it, both labelled blue.
constexpr rect bar_strip{0, 0, 639, 24};
inline constexpr bar_button bar_done{{561, 0, 638, 11}, 580, 2, "Done"};
inline constexpr bar_button bar_reset{{561, 12, 638, 23}, 580, 14, "Reset"};

// Over the saved strip: the light grey fill with "Done" and "Reset" raised; the
// bar's own buttons are for its module to add.
void draw_command_bar();

// What ends a bar's wait loop: the pointer on "Done" and a button down in the state
// just polled.
bool done_clicked(const REGS& just_polled);

// After "Done": its press shown, then the strip put back as a box closes.
void close_command_bar(saved_area& under);

}  // namespace vantor
