#pragma once
// `vantor [DIR]`: the window, or a headless run by a script; and the old spellings of
// the commands (--export, --render, --check-colors), which run them.
#include <ostream>

namespace vantor {

int root_command(int argc, char** argv, std::ostream& err);

}  // namespace vantor
