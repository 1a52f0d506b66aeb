#pragma once
// The commands of `vantor COMMAND ...`, one row each. Adding a command is one file
// (app/NAME_command.cpp, its options and its run) and one row of this table.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace vantor {

struct command {
    const char* name;
    const char* summary;  // one line, for `vantor --help`
    // argv[0] is the command's name; returns the exit status.
    int (*run)(int argc, char** argv, std::ostream& err);
};

std::span<const command> commands();

// The row named; null when there is none (the window or headless run then takes
// the command line).
const command* command_named(std::string_view name);

// The table as `vantor --help` lists it.
std::string commands_help();

}  // namespace vantor
