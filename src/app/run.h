#pragma once
#include <ostream>

namespace vantor {

// The whole executable: options, backend, turn directory, the run. Returns the
// exit status. Messages about the command line go to err.
int run_app(int argc, char** argv, std::ostream& err);

}  // namespace vantor
