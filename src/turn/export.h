#pragma once
// The tables of `vantor --export`, from the turn model, as CSV or JSON records.
#include <iosfwd>
#include <string>
#include <string_view>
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

void write_export(std::ostream& out, const turn_model& turn, export_table table, output_format format,
                  text_encoding encoding = text_encoding::utf8);

// One planet row's record, and the planets export walked from planet.txt one row at a
// time (the same records as from the model, none of them held).
record planet_record(const planet_row& row);
void write_planet_export(std::ostream& out, turn_file& planet_txt, output_format format,
                         text_encoding encoding = text_encoding::utf8);

// The columns of a planet row after its production, as the heading lines name them,
// and the rest of a row cut at its blanks into them; what lies beyond the sixth stays
// in it, so nothing of the row is lost.
constexpr int planet_rest_column_count = 6;
extern const char* const planet_rest_columns[planet_rest_column_count];
std::vector<std::string_view> planet_rest_fields(std::string_view rest);

// A fleet's mission as the fleet list names it: "Patrol sector", "Join Fleet 7", ...
std::string fleet_mission_text(const node& f);

// A report's lines without their line ends, joined by " | " (an empty line too).
std::string joined_report_text(const std::vector<std::string_view>& lines);

// A report's text as the player reads it: each line's " - " taken off; a line indented
// further goes on the one before (the game wraps its sentences so), any other starts a
// paragraph of its own; an empty line ends one.
std::vector<std::string> report_paragraphs(const std::vector<std::string_view>& lines);

}  // namespace vantor
