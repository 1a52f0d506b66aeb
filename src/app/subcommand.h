#pragma once
// What the commands (`vantor`, `vantor diff`, `vantor report`, ...) share on their
// command line.
#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <string>

#include "app/usage_status.h"

namespace vantor {

// Parses argv (argv[0] the command's name). Nothing when the command is to run;
// otherwise the status to end with: 0 after --help or --version, which print on
// standard output, or 2 after a usage error, which says so on err with the help.
std::optional<int> parse_subcommand(CLI::App& app, int argc, char** argv, std::ostream& err);

// The turn directory of `vantor DIR` or `--dir DIR`: empty and no problem when neither
// is given, a problem when both are.
std::string one_turn_directory(const std::string& dir, const std::string& positional, std::string& problem);

// The path from the directory the command was started in (empty stays empty), so that
// it keeps its meaning once the command works in the turn folder.
std::string absolute_path(const std::string& path);

}  // namespace vantor
