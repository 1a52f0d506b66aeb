#pragma once
// What the subcommands (`vantor diff`, `vantor report`) share on their command line.
#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>

namespace vantor {

// Parses argv (argv[0] the subcommand's name). Nothing when the command is to run;
// otherwise the status to end with: 0 after --help, which prints the help on standard
// output, or 2 after a usage error, which says so on err with the help.
std::optional<int> parse_subcommand(CLI::App& app, int argc, char** argv, std::ostream& err);

}  // namespace vantor
