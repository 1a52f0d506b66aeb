#pragma once
// `vantor --export TABLE [--format csv|json]`: a table of the turn in the current
// directory on standard output.
#include <ostream>
#include <string>

namespace vantor {

// Whether the name is one of the tables, and whether the format is csv or json.
bool is_export_table(const std::string& name);
bool is_output_format(const std::string& name);

// The table on stdout; a missing file stops as the command that reads it does.
// Returns the exit status.
int run_export(const std::string& table, const std::string& format, std::ostream& err,
               const std::string& encoding = "utf-8");

}  // namespace vantor
