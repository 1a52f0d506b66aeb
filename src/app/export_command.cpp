#include "app/export_command.h"

#include <iostream>
#include <optional>
#include <vector>

#include "app/in_turn_folder.h"
#include "app/subcommand.h"
#include "turn/history.h"

#include "data/fleet.h"
#include "fleet/starbases.h"
#include "platform/console.h"
#include "platform/headless/headless_backend.h"
#include "platform/program_end.h"
#include "program/init.h"
#include "data/turn_file.h"
#include "turn/export.h"

namespace vantor {

namespace {

// The position in export_table_names is cast to the enumerator, so the two must keep the same
// order. On false, table is left unset.
bool table_named(const std::string& name, export_table& table) {
    for (int k = 0; k < int(std::size(export_table_names)); ++k)
        if (name == export_table_names[k]) {
            table = export_table(k);
            return true;
        }
    return false;
}

// The fatal stop of the command that needs empire.txt: the fleet table's at start-up,
// the starbase commands' for the starbases.
int empire_listing_stop(export_table table) {
    install_backend(std::make_unique<headless_backend>(script{}));
    try {
        if (table == export_table::fleets) {
            fleet_table fleet{};
            load_fleet_table(fleet);
        } else {
            turn_file file;
            open_empire_listing(file);
        }
    } catch (const program_end& end) {
        return end.status;
    }
    // Reached only when the loader came back without a program_end; the file was already found
    // unreadable, so this is still a failure.
    return 1;
}

// The stop of a table without its file, said once on stderr, with the program's own
// console text of the command that reads the file; status 1.
int stop_without(export_table table) {
    switch (table) {
        case export_table::fleets: say_turn_file_missing("empire.txt"); return empire_listing_stop(table);
        case export_table::starbases: return empire_listing_stop(table);  // which says why
        case export_table::planets:
            say_turn_file_missing("planet.txt");
            console_print("Planet.txt not found\nyou need to create a total planet database list.");
            return 1;
        case export_table::empires: say_turn_file_missing("empire.txt"); return 1;
        case export_table::reports: say_turn_file_missing("report.txt"); return 1;
    }
    return 1;
}

// What each table does without its file; 0 when the file is there. Standard output
// holds the table alone: the console text of a stop goes to err, where a script sees
// it as the failure it is.
int missing_file_stop(export_table table, const turn_model& turn, std::ostream& err) {
    const turn_file_kind needs = table == export_table::planets ? planet_file
                                 : table == export_table::reports ? report_file
                                                                  : empire_file;
    if (turn.readable(needs)) return 0;
    set_console_stream(&err);
    const int status = stop_without(table);
    console_end_line();
    set_console_stream(nullptr);
    return status;
}

// In the current directory.
int run_export(const std::string& name, const std::string& format, std::ostream& err, const std::string& encoding) {
    export_table table;
    if (!table_named(name, table)) return 2;
    const output_format f = format == "json" ? output_format::json : output_format::csv;
    const text_encoding e = encoding == "cp437" ? text_encoding::cp437 : text_encoding::utf8;
    if (table == export_table::planets) {  // a row at a time: planet.txt may be long
        turn_file planets;
        turn_model none;
        if (!planets.open("planet.txt")) return missing_file_stop(table, none, err);
        write_planet_export(std::cout, planets, f, e);
        return 0;
    }
    const turn_model turn = load_turn(".", {table == export_table::reports ? report_file : empire_file});
    if (const int status = missing_file_stop(table, turn, err); status != 0) return status;
    if (table == export_table::fleets) say_fleets_dropped(turn);
    write_export(std::cout, turn, table, f, e);
    return 0;
}

}  // namespace

std::vector<std::string> export_tables() { return {std::begin(export_table_names), std::end(export_table_names)}; }

int export_table_of(const std::string& dir, const std::string& table, const std::string& format, std::ostream& err,
                    const std::string& encoding) {
    const in_turn_folder here(dir);
    if (!here.entered()) {
        err << "vantor: " << here.problem() << "\n";
        return usage_status;
    }
    return run_export(table, format, err, encoding);
}

int export_command(int argc, char** argv, std::ostream& err) {
    std::string table, format, encoding, dir, positional_dir;
    CLI::App app{"Prints a table of the turn as CSV or JSON on standard output", "vantor export"};
    app.add_option("TABLE", table, "The table to print, one of those listed ('fleets' is the fleet table)")
        ->required()
        ->check(CLI::IsMember(export_tables()));
    app.add_option("DIR", positional_dir, "Directory holding the turn files, the same as --dir DIR");
    app.add_option("--dir", dir, "Directory holding the turn files (default: the current directory)");
    app.add_option("--format", format, "'csv' (the default) or 'json'")->check(CLI::IsMember({"csv", "json"}));
    app.add_option("--encoding", encoding, "CSV in 'utf-8' (the default) or 'cp437', the files' own bytes")
        ->check(CLI::IsMember({"utf-8", "cp437"}));
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return *status;
    std::string problem;
    dir = one_turn_directory(dir, positional_dir, problem);
    if (!problem.empty()) {
        err << "vantor export: " << problem << "\n" << app.help();
        return usage_status;
    }
    return export_table_of(turn_to_open(dir), table, format, err, encoding);
}

}  // namespace vantor
