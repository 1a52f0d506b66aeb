#pragma once
// `vantor render OUT.png [DIR]` (and `vantor --render OUT.png`): start up headless,
// close the welcome box, write the map to a PNG and exit.
#include <ostream>
#include <string>

namespace vantor {

// The map of the turn in dir (empty: the current directory) written to out.
// Returns the exit status.
int render_turn(const std::string& dir, const std::string& out, std::ostream& err);

// The command: argv[0] is "render".
int render_command(int argc, char** argv, std::ostream& err);

}  // namespace vantor
