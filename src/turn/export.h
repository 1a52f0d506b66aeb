#pragma once
// The tables of `vantor --export`, from the turn model, as CSV or JSON records.
#include <iosfwd>
#include <string>
#include <vector>

#include "turn/records.h"
#include "turn/turn.h"

namespace vantor {

enum class export_table { fleets, starbases, planets, empires, reports };

// "fleets", "starbases", "planets", "empires", "reports".
extern const char* const export_table_names[5];

// The header and the records of one table.
std::vector<const char*> export_header(export_table table);
std::vector<record> export_records(const turn_model& turn, export_table table);

void write_export(std::ostream& out, const turn_model& turn, export_table table, output_format format);

// One planet row's record, and the planets export walked from planet.txt one row at a
// time (the same records as from the model, none of them held).
record planet_record(const planet_row& row);
void write_planet_export(std::ostream& out, turn_file& planet_txt, output_format format);

// A report's lines without their line ends, joined by " | " (an empty line too).
std::string joined_report_text(const std::vector<std::string>& lines);

}  // namespace vantor
