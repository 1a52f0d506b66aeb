/*
 * Flattens a loaded turn model into records, one table at a time, and writes them as CSV or JSON.
 * A builder per table pushes its fields in the order of the column names that export_header gives,
 * so a change to one side needs the same change to the other. Fleets and planets look their later
 * names up there by position; the other builders spell them out. write_export gathers a whole
 * table before writing, while write_planet_export passes on each row as it is read. The helpers
 * that cut planet rows and report lines return or use views, so the text they come from must
 * outlive them.
 */
#include "turn/export.h"

#include <ostream>

#include "data/missions.h"
#include "data/reports.h"
#include "data/turn_file.h"

namespace vantor {

// These stand in the order of the export_table values, so a new table needs its name at the same
// position.
const char* const export_table_names[5] = {"fleets", "starbases", "planets", "empires", "reports"};

namespace {

// Text without a newline is kept whole: find then gives npos, which substr takes as "to the end".
std::string line_as_said(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

// The fleet record's mission code, which its wording follows in the table.
constexpr std::size_t mission_field = 14;

// The array holds 21 numbers but the record has 22 fields, because the mission's wording is
// slipped in after its code. The array must keep the header's order without mission_text.
std::vector<record> fleet_records(const turn_model& t) {
    std::vector<record> out;
    const std::vector<const char*> names = export_header(export_table::fleets);
    for (const node& n : t.fleets) {
        const short fields[] = {n.number, n.loc, n.xloc, n.yloc, n.speed, n.max_speed, n.ROE,
                                n.BB, n.CA, n.DD, n.AR, n.TT, n.SC, n.ET,
                                n.mission, n.j_fleet, n.starbase, n.xend, n.yend, n.time, n.range};
        record r;
        for (std::size_t k = 0; k < std::size(fields); ++k) {
            // The name is looked up by the record's size, not by k: from j_fleet on, the two
            // differ by one (k is 15 while the name is at 16).
            r.push_back(number_field(names[r.size()], fields[k]));
            if (k == mission_field) r.push_back(text_field("mission_text", fleet_mission_text(n)));
        }
        out.push_back(std::move(r));
    }
    return out;
}

// A starbase without a destination gets null for xend and yend, so nobody takes leftover numbers
// for a real sector.
std::vector<record> starbase_records(const turn_model& t) {
    std::vector<record> out;
    for (const starbase& sb : t.starbases)
        out.push_back({number_field("x", sb.x), number_field("y", sb.y),
                       sb.has_destination ? number_field("xend", sb.xend) : absent_field("xend"),
                       sb.has_destination ? number_field("yend", sb.yend) : absent_field("yend"),
                       text_field("text", line_as_said(sb.text))});
    return out;
}

// Only '*' and '?' are written out; anything else, the 0 of a plain number included, gives an
// empty text.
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

// A report whose reference has no numbers gets null coordinates, not sector 0,0.
std::vector<record> report_records(const turn_model& t) {
    std::vector<record> out;
    for (const report& one : t.reports)
        out.push_back({one.ref.has_numbers ? number_field("x", one.ref.x) : absent_field("x"),
                       one.ref.has_numbers ? number_field("y", one.ref.y) : absent_field("y"),
                       text_field("heading", std::string(one.heading)), text_field("text", joined_report_text(one.lines))});
    return out;
}

// A column of the rest of a row: its number, its text where it is none ("?"), or null
// where the row ends first.
record_field rest_field(const char* name, const std::vector<std::string_view>& fields, std::size_t i) {
    if (i >= fields.size()) return absent_field(name);
    const std::string_view f = fields[i];
    // A leading minus is skipped before digits are looked for: "-12" is a number, while "-" alone
    // has nothing after it and stays text. The limit of nine digits keeps std::stol in range even
    // where long has 32 bits, so it can't throw; a longer run of digits is exported as text.
    std::size_t digits = f.size() > 0 && f[0] == '-' ? 1 : 0;
    const bool number = f.size() > digits && f.size() - digits <= 9 &&
                        f.find_first_not_of("0123456789", digits) == std::string_view::npos;
    return number ? number_field(name, std::stol(std::string(f))) : text_field(name, std::string(f));
}

}  // namespace

// The order matches the last six names of the planets header, which spells them for export ("Year
// seen" is year_seen).
const char* const planet_rest_columns[planet_rest_column_count] = {"Year seen", "ARs", "GBs", "Curr prod",
                                                                   "Stored points", "Year scout"};

// The pieces are views into rest, so the caller must keep that text alive while using them. Runs
// of blanks count as one separator, and a short row simply gives fewer pieces.
std::vector<std::string_view> planet_rest_fields(std::string_view rest) {
    std::vector<std::string_view> f;
    f.reserve(planet_rest_column_count);
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && rest[i] == ' ') ++i;
        // Only blanks were left, so no empty field is added for them.
        if (i >= rest.size()) break;
        // With five fields cut, the sixth takes all that remains, inner blanks included: "3010 2 1
        // 15 40 3009 x y" ends in "3009 x y". Only its trailing blanks go.
        if (int(f.size()) == planet_rest_column_count - 1) {
            std::string_view last = rest.substr(i);
            while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
            f.push_back(last);
            break;
        }
        std::size_t j = i;
        while (j < rest.size() && rest[j] != ' ') ++j;
        f.push_back(rest.substr(i, j - i));
        i = j;
    }
    return f;
}

// The number handed on depends on the mission: the fleet to join, the starbase to guard, or 0 for
// the others.
std::string fleet_mission_text(const node& f) {
    return mission_short_name(f.mission, f.mission == mission_join             ? f.j_fleet
                                         : f.mission == mission_guard_starbase ? f.starbase
                                                                               : 0);
}

// Production is a number only where the row has no mark; with one it is null and the mark column
// carries the sign.
record planet_record(const planet_row& row) {
    record r = {number_field("x", row.x), number_field("y", row.y), text_field("name", row.name),
                text_field("owner", std::string(1, char(row.owner))), number_field("empire", row.empire),
                row.production.mark == 0 ? number_field("production", row.production.value) : absent_field("production"),
                text_field("mark", production_mark(row.production))};
    const std::vector<std::string_view> fields = planet_rest_fields(row.rest);
    const std::vector<const char*> names = export_header(export_table::planets);
    // The loop runs over all six columns even when the row ends early, so every record has 13
    // fields; rest_field fills the lacking ones with null. Seven fields are already in place, so
    // the first name taken is year_seen.
    for (std::size_t i = 0; i < std::size_t(planet_rest_column_count); ++i)
        r.push_back(rest_field(names[r.size()], fields, i));
    return r;
}

void write_planet_export(std::ostream& out, turn_file& planet_txt, output_format format, text_encoding encoding) {
    record_writer w(out, format, export_header(export_table::planets), encoding);
    painted_rows walk{planet_txt};
    // One row object is refilled by each call, so its record is built before the next row is read.
    for (planet_row row; next_painted_row(walk, row);) w.add(planet_record(row));
    w.finish();
}

std::string joined_report_text(const std::vector<std::string_view>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator depends on the position, not on the text, so an empty line still shows:
        // "a", "", "b" gives "a |  | b".
        if (i) text += " | ";
        text += line_as_said(lines[i]);
    }
    return text;
}

// Each line is cleaned, then either added to the last paragraph or made a new one. For example " -
// Fleet 7 holds" followed by " -   its station" gives "Fleet 7 holds its station".
std::vector<std::string> report_paragraphs(const std::vector<std::string_view>& lines) {
    std::vector<std::string> paragraphs;
    bool open = false;  // the last paragraph takes a wrapped line
    for (const std::string_view line : lines) {
        // A view of the line, cut down in place: a big turn has thousands of reports.
        std::string_view text = line.substr(0, line.find('\n'));
        // Files with CR LF line ends leave a '\r' here, which would otherwise make an empty line
        // look like text.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        const bool marked = text.size() > 1 && text[1] == '-';  // '-' in column 1
        if (marked) text.remove_prefix(2);
        // After the marker is cut, an ordinary line has one blank left and a wrapped one at least
        // two. An indented line without the marker doesn't count as wrapped.
        const bool wrapped = marked && text.size() > 1 && text[0] == ' ' && text[1] == ' ';
        const std::size_t first = text.find_first_not_of(' ');
        // A line of blanks, or a marker with nothing after it, adds no paragraph but closes the
        // last one, so a wrapped line after it starts afresh.
        if (first == std::string_view::npos) {
            open = false;
            continue;
        }
        text = text.substr(first, text.find_last_not_of(' ') - first + 1);
        // Both sides are already trimmed, so exactly one blank joins them. The open test also
        // keeps back() from being called on an empty list.
        if (wrapped && open) {
            paragraphs.back() += ' ';
            paragraphs.back() += text;
        } else {
            paragraphs.emplace_back(text);
        }
        open = true;
    }
    return paragraphs;
}

// The order of the names is the column order of the output, and the record builders rely on it.
std::vector<const char*> export_header(export_table table) {
    switch (table) {
        case export_table::fleets:
            return {"number", "loc", "xloc", "yloc", "speed", "max_speed", "ROE", "BB", "CA", "DD", "AR",
                    "TT", "SC", "ET", "mission", "mission_text", "j_fleet", "starbase", "xend", "yend", "time",
                    "range"};
        case export_table::starbases: return {"x", "y", "xend", "yend", "text"};
        case export_table::planets:
            return {"x",         "y",   "name", "owner",     "empire",        "production", "mark",
                    "year_seen", "ars", "gbs",  "curr_prod", "stored_points", "year_scout"};
        case export_table::empires: return {"number", "status", "parenthesized", "text"};
        case export_table::reports: return {"x", "y", "heading", "text"};
    }
    return {};
}

// The empty result at the end is reached only by a value outside the enum.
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

// Header and records are picked by the same table value, which keeps columns and fields in step.
void write_export(std::ostream& out, const turn_model& t, export_table table, output_format format,
                  text_encoding encoding) {
    write_records(out, format, export_header(table), export_records(t, table), encoding);
}

}  // namespace vantor
