#include "app/export_command.h"

#include <iostream>

#include "data/empire_tables.h"
#include "data/fleet.h"
#include "data/planet_db.h"
#include "data/reports.h"
#include "data/starbases.h"
#include "fleet/starbases.h"
#include "platform/console.h"
#include "platform/headless/headless_backend.h"
#include "platform/program_end.h"
#include "shell/init.h"
#include "turn/export.h"

namespace vantor {

namespace {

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
    return 1;
}

// What each table does without its file; 0 when the file is there.
int missing_file_stop(export_table table, const turn_model& turn, std::ostream& err) {
    switch (table) {
        case export_table::fleets:
        case export_table::starbases:
            return turn.readable(empire_file) ? 0 : empire_listing_stop(table);
        case export_table::planets:
            if (turn.readable(planet_file)) return 0;
            console_print("Planet.txt not found\nyou need to create a total planet database list.");
            err << "vantor: there is no planet.txt in the turn directory\n";
            return 1;
        case export_table::empires:
            if (turn.readable(empire_file)) return 0;
            err << "vantor: there is no empire.txt in the turn directory\n";
            return 1;
        case export_table::reports:
            if (turn.readable(report_file)) return 0;
            err << "vantor: there is no report.txt in the turn directory\n";
            return 1;
    }
    return 0;
}

// CSV goes row by row as the readers walk the files, so a table of any size is
// written in bounded memory; JSON is written from the turn model.
int export_fleets() {
    install_backend(std::make_unique<headless_backend>(script{}));
    fleet_table fleet{};
    try {
        load_fleet_table(fleet);
    } catch (const program_end& end) {
        return end.status;
    }
    write_fleet_csv(std::cout, fleet);
    return 0;
}

// The starbases as the starbase commands read them; without empire.txt, the same
// fatal stop as theirs.
int export_starbases() {
    install_backend(std::make_unique<headless_backend>(script{}));
    turn_file file;
    try {
        open_empire_listing(file);
    } catch (const program_end& end) {
        return end.status;
    }
    write_starbase_csv(std::cout, file);
    return 0;
}

// The other-empires table as the list reads it; without empire.txt, a line on stderr
// and status 1, as the list's own stop.
int export_empires(std::ostream& err) {
    turn_file file;
    if (!file.open("empire.txt")) {
        err << "vantor: there is no empire.txt in the turn directory\n";
        return 1;
    }
    write_other_empires_csv(std::cout, file);
    return 0;
}

// The planet rows as the map painter walks them; without planet.txt, the painter's
// console text, a line on stderr and status 1.
int export_planets(std::ostream& err) {
    turn_file file;
    if (!file.open("planet.txt")) {
        console_print("Planet.txt not found\nyou need to create a total planet database list.");
        err << "vantor: there is no planet.txt in the turn directory\n";
        return 1;
    }
    write_planet_csv(std::cout, file);
    return 0;
}

// The reports as "Read all reports" meets them; without report.txt, nothing to list:
// a line on stderr and status 1.
int export_reports(std::ostream& err) {
    turn_file leading, trailing;
    if (!leading.open("report.txt") || !trailing.open("report.txt")) {
        err << "vantor: there is no report.txt in the turn directory\n";
        return 1;
    }
    write_report_csv(std::cout, leading, trailing);
    return 0;
}

int stream_csv(export_table table, std::ostream& err) {
    switch (table) {
        case export_table::fleets: return export_fleets();
        case export_table::starbases: return export_starbases();
        case export_table::planets: return export_planets(err);
        case export_table::empires: return export_empires(err);
        case export_table::reports: return export_reports(err);
    }
    return 2;
}

}  // namespace

bool is_export_table(const std::string& name) {
    export_table table;
    return table_named(name, table);
}

bool is_output_format(const std::string& name) { return name == "csv" || name == "json"; }

int run_export(const std::string& name, const std::string& format, std::ostream& err) {
    export_table table;
    if (!table_named(name, table)) return 2;
    if (format != "json") return stream_csv(table, err);
    const turn_model turn = load_turn(".");
    if (const int status = missing_file_stop(table, turn, err); status != 0) return status;
    write_export(std::cout, turn, table, format == "json" ? output_format::json : output_format::csv);
    return 0;
}

}  // namespace vantor
