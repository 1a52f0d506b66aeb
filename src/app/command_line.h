#pragma once
// The executable's command line, run: a command's, or the window's or a headless
// run's. The desktop's has every command; the page's (page_command_line.cpp) only
// the window's, the one run the page starts.
#include <ostream>

namespace vantor {

// Returns the exit status; messages about the command line go to err.
int run_command_line(int argc, char** argv, std::ostream& err);

}  // namespace vantor
