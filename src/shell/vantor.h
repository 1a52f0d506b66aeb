#pragma once
#include "data/colors.h"
#include "data/fleet.h"

namespace vantor {

// The program: start-up, the main loop, shutdown. Ends by returning (after "Exit")
// or by throwing program_end.
void vantor_main();

void init(color_pairs& colors, int flag, fleet_table& fleet);

// load_array, and the fatal error ("init", 175) when empire.txt cannot be opened.
void load_fleet_table(fleet_table& fleet);

// The fatal-error exit: back to text mode, the error text, status 1. Never returns.
[[noreturn]] void error(const char* file_name, int line);

}  // namespace vantor
