#pragma once
#include <ostream>

namespace vantor {

// The whole executable: the command named (or the window's or a headless run's
// command line), its run. Returns the exit status. Messages about the command line
// go to err.
int run_app(int argc, char** argv, std::ostream& err);

}  // namespace vantor
