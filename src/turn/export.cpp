/*
 * Turns the tables of a turn model into records and writes them as CSV or JSON. write_export picks
 * a table, builds its records in memory and passes them to write_records with the header for that
 * table. Planets have a second path that reads rows from the file and writes each at once; both
 * paths build the row through planet_record, so their fields agree. A table's columns are set in
 * two places, export_header and its record builder, and these must keep the same order.
 */
#include "turn/export.h"

#include <ostream>

#include "data/turn_file.h"

namespace vantor {

// Listed in the order of export_table's values, so a new table needs its name at the matching
// place.
const char* const export_table_names[5] = {"fleets", "starbases", "planets", "empires", "reports"};

namespace {

// Cuts at the first newline, dropping whatever follows it; without one, find gives npos and substr
// keeps the whole text.
std::string without_line_end(const std::string& text) { return text.substr(0, text.find('\n')); }

std::vector<record> fleet_records(const turn_model& t) {
    std::vector<record> out;
    const std::vector<const char*> names = export_header(export_table::fleets);
    for (const node& n : t.fleets) {
        // Paired with the header names by position: the 21 values here must stay in the order of
        // the 21 names in export_header, or values land under the wrong column.
        const short fields[] = {n.number, n.loc, n.xloc, n.yloc, n.speed, n.max_speed, n.ROE,
                                n.BB, n.CA, n.DD, n.AR, n.TT, n.SC, n.ET,
                                n.mission, n.j_fleet, n.starbase, n.xend, n.yend, n.time, n.range};
        record r;
        for (std::size_t k = 0; k < std::size(fields); ++k) r.push_back(number_field(names[k], fields[k]));
        out.push_back(std::move(r));
    }
    return out;
}

// A starbase without a destination gets absent xend and yend rather than zeros, so a reader can't
// mistake them for a cell.
std::vector<record> starbase_records(const turn_model& t) {
    std::vector<record> out;
    for (const starbase& sb : t.starbases)
        out.push_back({number_field("x", sb.x), number_field("y", sb.y),
                       sb.has_destination ? number_field("xend", sb.xend) : absent_field("xend"),
                       sb.has_destination ? number_field("yend", sb.yend) : absent_field("yend"),
                       text_field("text", without_line_end(sb.text))});
    return out;
}

// Only '*' and '?' come out as a mark; any other value, 0 included, gives an empty string.
std::string production_mark(const max_production& p) {
    return p.mark == '*' || p.mark == '?' ? std::string(1, char(p.mark)) : std::string();
}

std::vector<record> planet_records(const turn_model& t) {
    std::vector<record> out;
    for (const planet_row& row : t.planets) out.push_back(planet_record(row));
    return out;
}

std::vector<record> empire_records(const turn_model& t) {
    std::vector<record> out;
    for (const empire_line& e : t.empires.lines)
        out.push_back({number_field("number", e.number), text_field("status", std::string(1, e.status)),
                       number_field("parenthesized", e.parenthesized ? 1 : 0), text_field("text", e.text)});
    return out;
}

// A report whose reference has no numbers is still exported, with x and y absent.
std::vector<record> report_records(const turn_model& t) {
    std::vector<record> out;
    for (const report& one : t.reports)
        out.push_back({one.ref.has_numbers ? number_field("x", one.ref.x) : absent_field("x"),
                       one.ref.has_numbers ? number_field("y", one.ref.y) : absent_field("y"),
                       text_field("text", joined_report_text(one.lines))});
    return out;
}

}  // namespace

// The production number is given only when the mark is 0. A row marked '*' therefore has an absent
// production and "*" in the mark column.
record planet_record(const planet_row& row) {
    return {number_field("x", row.x), number_field("y", row.y), text_field("name", row.name),
            text_field("owner", std::string(1, char(row.owner))), number_field("empire", row.empire),
            row.production.mark == 0 ? number_field("production", row.production.value) : absent_field("production"),
            text_field("mark", production_mark(row.production)), text_field("rest", row.rest)};
}

void write_planet_export(std::ostream& out, turn_file& planet_txt, output_format format) {
    record_writer w(out, format, export_header(export_table::planets));
    // The walk carries the position in the file from one next_painted_row call to the next; row is
    // reused, so its record is written before the next row is read.
    painted_rows walk{planet_txt};
    for (planet_row row; next_painted_row(walk, row);) w.add(planet_record(row));
    w.finish();
}

std::string joined_report_text(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes before every line but the first, so "a", "" and "b" become "a |  |
        // b".
        if (i) text += " | ";
        text += without_line_end(lines[i]);
    }
    return text;
}

// CSV prints these names over values placed by position, while JSON takes the name from each
// field, so a reordering made only here would mislabel the CSV alone.
std::vector<const char*> export_header(export_table table) {
    switch (table) {
        case export_table::fleets:
            return {"number", "loc", "xloc", "yloc", "speed", "max_speed", "ROE", "BB", "CA", "DD", "AR",
                    "TT", "SC", "ET", "mission", "j_fleet", "starbase", "xend", "yend", "time", "range"};
        case export_table::starbases: return {"x", "y", "xend", "yend", "text"};
        case export_table::planets: return {"x", "y", "name", "owner", "empire", "production", "mark", "rest"};
        case export_table::empires: return {"number", "status", "parenthesized", "text"};
        case export_table::reports: return {"x", "y", "text"};
    }
    // Reached only by a value outside the enum, which yields no columns.
    return {};
}

std::vector<record> export_records(const turn_model& t, export_table table) {
    switch (table) {
        case export_table::fleets: return fleet_records(t);
        case export_table::starbases: return starbase_records(t);
        case export_table::planets: return planet_records(t);
        case export_table::empires: return empire_records(t);
        case export_table::reports: return report_records(t);
    }
    return {};
}

void write_export(std::ostream& out, const turn_model& t, export_table table, output_format format) {
    write_records(out, format, export_header(table), export_records(t, table));
}

}  // namespace vantor
