#pragma once
// `vantor diff OLD NEW` and `vantor diff HISTORY [--last]`: what changed between
// turns, as text, CSV or JSON, and with --render the new map with the changes on it.
#include <ostream>

namespace vantor {

// argv[0] is "diff". Returns the exit status: 0 whether or not anything changed, 2
// for a bad folder or option.
int run_diff(int argc, char** argv, std::ostream& err);

}  // namespace vantor
