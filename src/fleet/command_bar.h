#pragma once
// The two bars that take the menu bar's place while a fleet display waits for the
// player: the mission bar of "Show destination" and the ship-type bar of "Show
// fleets/ships". Both cover the strip (0, 0)-(639, 24) with light grey and two rows
// of buttons labelled in colours of the colour table, so each bar is also a legend;
// both end with "Done" in the top right corner and put the strip back.
#include "data/colors.h"
#include "platform/mouse_driver.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/rect.h"

namespace vantor {

constexpr rect bar_strip{0, 0, 639, 24};

// Where a bar button's label colour comes from: an entry of the colour table by its
// pair and element, or plain blue.
struct label_color {
    short pair = -1, element = 0;  // pair -1: blue
};
constexpr label_color blue_label{};

struct bar_button {
    rect box;
    short tx = 0, ty = 0;
    const char* label = nullptr;  // null: no label
    label_color color = blue_label;
    short pressed_color = DARKGRAY;
};

inline constexpr bar_button done_button{{561, 0, 638, 11}, 580, 2, "Done"};
inline constexpr bar_button reset_button{{561, 12, 638, 23}, 580, 14, "Reset"};

// The colour itself, read from the table when it is an entry of it.
short color_of(const label_color& c, const color_pairs& colors);
// The push button as drawn at rest, its label in its colour from the table.
button face(const bar_button& b, const color_pairs& colors);

// Over the saved strip: the light grey fill with the two buttons both bars have,
// "Done" and "Reset", raised; the bar's own buttons are for its module to add. A
// strip that could not be saved is the fatal error of the fleet commands, before
// anything is drawn over it.
void draw_command_bar(const saved_area& under, const color_pairs& colors);

// A click on b in a pass of a bar's wait loop: the pointer on it by a fresh poll and a
// button down in the state the loop polled last.
bool bar_click(const bar_button& b, const REGS& last_polled);
// Pressed with its pressed label colour until the release, then raised again.
void show_press(const bar_button& b, const color_pairs& colors);

// What ends a bar's wait loop: the pointer on "Done" and a button down in the state
// just polled.
bool done_clicked(const REGS& just_polled);

// After "Done": its press shown, then the strip put back with the pointer hidden,
// the buffer released and the pointer shown.
void close_command_bar(saved_area& under, const color_pairs& colors);

}  // namespace vantor
