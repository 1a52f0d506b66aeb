#pragma once
#include <ostream>

namespace vantor {

// The whole executable: options, backend, turn directory, the run. Returns the
// exit status. Messages about the command line go to err.
int run_app(int argc, char** argv, std::ostream& err);

// The program's run in the installed backend; its exit status.
int run_program();

struct script;
// --render's mouse: the welcome box closed, then the map left as it is.
script render_script();

}  // namespace vantor
