#pragma once
// `vantor merge MINE ALLY... -o OUT`: a new turn folder with MINE's listing, reports and
// colours and one planet.txt of what every folder knows, with merge.csv beside it.
#include <ostream>
#include <string>
#include <vector>

namespace vantor {

// argv[0] is "merge". Returns the exit status: 0 when written, 1 when a file cannot be
// written, 2 for a bad folder or option (turns of different games, OUT one of the inputs).
// The merge itself, for the command and the page: folders[0] is MINE. The summary line
// goes to said, problems to err; the status as run_merge's.
int merge_turn_folders(const std::vector<std::string>& folders, const std::string& out, std::ostream& said,
                       std::ostream& err);

int run_merge(int argc, char** argv, std::ostream& err);

}  // namespace vantor
