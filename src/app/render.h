#pragma once
// The program run headless: by a script, or to its map as `--render` draws it (for
// `vantor render`, `diff --render` and the turn report).
#include <optional>
#include <ostream>
#include <string>

#include "platform/surface.h"

namespace vantor {

struct script;

// The program's run in the installed backend; its exit status. why, when given, gets
// the first line of a fatal stop's console text (empty when the run ended otherwise).
int run_program(std::string* why = nullptr);

// --render's mouse: the welcome box closed, then the map left as it is.
script render_script();

// A run without a window that ended in a fatal stop says on err what stopped it (the
// program's own text stays where it printed it).
void say_what_stopped(int status, const std::string& why, std::ostream& err);

// Start-up in the current directory with the render script, what the program prints
// on the console; the screen is left holding the map. Returns the program's status
// (and in why, what stopped it).
int run_to_map(std::string* why = nullptr);

// The same with what the program printed kept in console (an unfinished last line
// ended there) instead of standard output, and the map in map. Returns the status.
int render_map(frame& map, std::string& console);

// render_map in the turn folder dir, the working directory put back after: the
// program's status, or nothing when dir cannot be entered (problem says why).
std::optional<int> render_map_in(const std::string& dir, frame& map, std::string& console, std::string& problem);

// The map's PNG bytes in png (empty when the program stopped first, or the PNG could
// not be made: console then says why). Returns the program's status.
int render_map_png(std::string& png, std::string& console);

}  // namespace vantor
