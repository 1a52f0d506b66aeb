/*
 * Collects the figures of every empire from each turn folder of a history and prints them by year,
 * as text or as CSV or JSON records. Each turn is loaded in the order turns_of_folder lists it and
 * merged into one vector of years; output starts only when all turns have been read. The list of
 * column names is shared: it heads the records, names their trailing fields, and labels the
 * player's own figures in the text form, so its order ties these together.
 */
#include "app/standings_command.h"

#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>

#include "app/subcommand.h"
#include "turn/history.h"
#include "turn/records.h"
#include "turn/standings.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

// Built once: every record is written against it.
const std::vector<const char*>& standings_header() {
    // Twelve fixed names come first, then the profile figures, then this year's figures.
    // standing_record and write_year_text find the last two groups by position, so a name added or
    // moved here must be matched there.
    static const std::vector<const char*> header = [] {
        std::vector<const char*> h = {"year",   "from_last_year", "turn",       "folder", "empire", "name",
                                      "status", "planets",        "production", "fleets", "met",    "own"};
        for (const profile_figure& f : profile_figures) h.push_back(f.field);
        for (const char* f : this_year_figures) h.push_back(f);
        return h;
    }();
    return header;
}

// A figure that is not known becomes an absent field and never a 0, which would read as a real
// count.
record_field optional_number(const char* name, const std::optional<long>& v) {
    return v ? number_field(name, *v) : absent_field(name);
}

// Writes the twelve leading fields by hand, in the order of standings_header, and fills the rest
// from the empire's profile.
record standing_record(const standing_year& y, const empire_standing& e) {
    record r = {number_field("year", y.year),
                number_field("from_last_year", y.from_last_year),
                number_field("turn", y.turn),
                text_field("folder", y.folder),
                number_field("empire", e.number),
                text_field("name", e.name),
                e.status ? text_field("status", std::string(1, e.status)) : absent_field("status", true),
                optional_number("planets", e.planets),
                optional_number("production", e.production),
                optional_number("fleets", e.fleets),
                e.met ? number_field("met", *e.met) : absent_field("met"),
                number_field("own", e.own)};
    const std::vector<const char*>& header = standings_header();
    std::size_t k = 0;
    // Here i walks the header from index 12, the size r has at the start, while k walks the
    // profile from 0: header[12] takes profile[0], header[13] takes profile[1]. When the profile
    // runs out, or is empty, the remaining fields are absent, so that each record is as long as
    // the header.
    for (std::size_t i = r.size(); i < header.size(); ++i, ++k)
        r.push_back(k < e.profile.size() ? optional_number(header[i], e.profile[k]) : absent_field(header[i]));
    return r;
}

// The text table's counterpart of optional_number: unknown shows as "?".
std::string figure(const std::optional<long>& v) { return v ? std::to_string(*v) : "?"; }

void write_year_text(std::ostream& out, const standing_year& y) {
    out << "Year " << y.year;
    if (y.from_last_year)
        out << " (last year's figures of turn " << y.turn << ")\n";
    else
        out << " (turn " << y.turn << ")\n";
    out << "   #  Empire                      Planets  Production  Fleets  St\n";
    // Points into y.empires, which does not change while the table is written; it stays null when
    // no empire is marked as the player's.
    const empire_standing* own = nullptr;
    for (const empire_standing& e : y.empires) {
        std::string name = cp437_to_utf8(e.name);
        if (e.own) {
            own = &e;
            name += " (you)";
        }
        // The name column is filled up to 26: a name of size 20 gets 6 spaces, one of 26 or more
        // gets a single space so that it cannot run into the figures.
        out << std::setw(4) << e.number << "  " << name << std::string(name.size() < 26 ? 26 - name.size() : 1, ' ')
            << std::setw(9) << figure(e.planets) << std::setw(12) << figure(e.production) << std::setw(8)
            << figure(e.fleets) << "  " << (e.status ? std::string(1, e.status) : "") << "\n";
    }
    if (own) {
        out << "  Your empire:";
        const std::vector<const char*>& header = standings_header();
        // Lines the profile up with the end of the header. With 20 names and 8 profile figures,
        // first is 12, the same place standing_record starts from. The profile must not be longer
        // than the header.
        const std::size_t first = header.size() - own->profile.size();
        const char* sep = " ";
        for (std::size_t k = 0; k < own->profile.size(); ++k) {
            // Unknown figures are left out, and sep changes only after one is printed, so no stray
            // comma appears.
            if (!own->profile[k]) continue;
            out << sep << header[first + k] << " " << *own->profile[k];
            sep = ", ";
        }
        out << "\n";
    }
    out << "\n";
}

}  // namespace

int run_standings(int argc, char** argv, std::ostream& err) {
    std::string folder;
    std::string format = "text";
    CLI::App app{"Every empire's planets, production and fleets over the years of a history folder",
                 "vantor standings"};
    app.add_option("FOLDER", folder, "A turn folder, or HISTORY (a folder of turn folders)")->required();
    app.add_option("--format", format, "'text' (the default), 'csv' or 'json': one record per empire and year")
        ->check(CLI::IsMember({"text", "csv", "json"}));
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return *status;
    std::vector<std::string> turns;
    // An empty string from turns_of_folder means success, with the folders in turns.
    if (const std::string problem = turns_of_folder(folder, turns); !problem.empty()) {
        err << "vantor standings: " << problem << "\n";
        return usage_status;
    }
    std::vector<standing_year> years;
    for (const std::string& t : turns) {
        const turn_model turn = load_turn_figures(t);
        if (!turn.files[empire_file].present)
            err << "vantor standings: " << fs::path(t).lexically_normal().string()
                << " has no empire.txt: its year is not in the standings\n";
        // Called for a turn without empire.txt as well; the message above does not skip it.
        add_turn_standings(years, turn);
    }
    if (format == "text") {
        for (const standing_year& y : years) write_year_text(std::cout, y);
    } else {
        // The writer gets the same header that standing_record fills its records against.
        record_writer records(std::cout, format == "json" ? output_format::json : output_format::csv,
                              standings_header());
        for (const standing_year& y : years)
            for (const empire_standing& e : y.empires) records.add(standing_record(y, e));
        records.finish();
    }
    return 0;  // a failed write to standard output is said as the command ends
}

}  // namespace vantor
