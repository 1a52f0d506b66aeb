#pragma once
// The menu bar across the top of the screen: eight push buttons in a framed bar,
// the last of them the prompt field where commands ask for a click on the map.
#include "ui/button.h"
#include "ui/rect.h"

namespace vantor {

enum menu_item { exit_item, general_item, planet_item, fleet_item, mouse_item, reset_item, disk_item,
                 prompt_field, menu_item_count };

// In the order of menu_item, which is the order they are drawn in; every label blue.
extern const button menu_bar[menu_item_count];

constexpr rect menu_bar_area{0, 2, 639, 24};

void draw_menu_bar();

// The prompt field redrawn raised with text in the given colour. A prompt is
// taken away by drawing it again in the face colour, light grey.
void show_prompt(const char* text, short color);

}  // namespace vantor
