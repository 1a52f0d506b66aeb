#pragma once
// A small turn folder's four files, described by their parts: the player's planets
// and the others', fleets, starbases, the other empires, the profile, the reports.
#include <string>
#include <vector>

#include "support/empire_listing.h"
#include "turn/export.h"
#include "turn/turn.h"

namespace vantor::test {

struct fixture_planet {
    int x, y;
    std::string name, owner, production = "40";  // owner "#4", "N" or "?"
};

struct fixture_starbase {
    int x, y, xend, yend;
};

struct turn_fixture {
    int empire = 4, year = 3005;
    std::vector<fixture_planet> planets;
    std::vector<fleet_entry> fleets;
    std::vector<fixture_starbase> starbases;
    std::vector<std::string> empires;  // "Name:S", S the status letter
    std::vector<std::string> profile;
    std::vector<std::string> reports;  // "(x,y) text": one report of one line each
    bool crlf = false;
    bool box = false;  // the listing in box style
};

std::string empire_txt(const turn_fixture& t);
std::string planet_txt(const turn_fixture& t);
std::string report_txt(const turn_fixture& t);
turn_bytes bytes_of(const turn_fixture& t);
turn_model model_of(const turn_fixture& t);
// The files written into a folder, with the demo turn's colors.cfg.
void write_turn(const turn_fixture& t, const std::string& folder);

// One table as `--export TABLE` writes it in CSV: of a model, or of a turn whose only
// file is this kind's, holding these bytes.
std::string csv_export(const turn_model& t, export_table table);
std::string csv_export(turn_file_kind kind, const std::string& bytes, export_table table);

// A mid-game turn with a little of everything.
turn_fixture base_turn();

}  // namespace vantor::test
