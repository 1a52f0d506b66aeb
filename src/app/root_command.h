#pragma once
// `vantor [DIR]`: the window, or a headless run by a script; and the old spellings of
// the commands (--export, --render, --check-colors), which run them.
#include <ostream>
#include <string>

namespace vantor {

int root_command(int argc, char** argv, std::ostream& err);
// "vantor 0.1.0"
std::string version_line();

}  // namespace vantor
