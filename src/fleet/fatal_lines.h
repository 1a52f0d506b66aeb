#pragma once
// The line numbers that the fatal-error text of the fleet commands gives, one for
// each check. They are part of the program's output (the starbase export prints that
// text too), so they stay as they are wherever the checks move in the source.
namespace vantor::fleet_fatal_line {

constexpr int menu_no_memory = 96;
constexpr int bar_no_memory = 17;  // both bars: the mission bar and the ship-type bar
constexpr int review_no_memory = 128;
constexpr int no_starbase_listing = 82;
constexpr int starbase_panel_no_memory = 107;

}  // namespace vantor::fleet_fatal_line
