#pragma once
// `vantor standings DIR|HISTORY`: every empire's planets, production and fleets year by
// year, and the player's own profile figures, as text, CSV or JSON.
#include <ostream>

namespace vantor {

// argv[0] is "standings". Returns the exit status: 0 when written, 1 when standard
// output cannot be written, 2 for a bad folder or option.
int run_standings(int argc, char** argv, std::ostream& err);

}  // namespace vantor
