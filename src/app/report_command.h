#pragma once
#include <ostream>

namespace vantor {

// `vantor report DIR -o FILE`: the turn report of the folder DIR as one HTML file
// (FILE "-" is standard output). argv[0] is "report". Returns the exit status.
int run_report(int argc, char** argv, std::ostream& err);

}  // namespace vantor
