#pragma once
#include "data/colors.h"
#include "data/fleet.h"

namespace vantor {

// The program: start-up, the main loop, shutdown. Ends by returning (after "Exit")
// or by throwing program_end.
void vantor_main();

void init(color_pairs& colors, int flag, fleet_table& fleet);

// The fatal-error exit: back to text mode, the error text, status 1. Never returns.
[[noreturn]] void error(const char* file_name, int line);

// The screen after start-up with the welcome box closed; used by --render.
void draw_menu_bar();

}  // namespace vantor
