#pragma once
// `vantor export TABLE [DIR] [--format csv|json]` (and `vantor --export TABLE`): a
// table of the turn on standard output.
#include <ostream>
#include <string>
#include <vector>

namespace vantor {

// The names of the tables, in their order: the one list the options check against.
std::vector<std::string> export_tables();

// The table of the turn in dir (empty: the current directory) on stdout; a missing
// file stops as the command that reads it does. Returns the exit status.
int export_table_of(const std::string& dir, const std::string& table, const std::string& format,
                    std::ostream& err, const std::string& encoding = "utf-8");

// The command: argv[0] is "export".
int export_command(int argc, char** argv, std::ostream& err);

}  // namespace vantor
