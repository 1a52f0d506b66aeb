#include "app/describe_pointer.h"

#include "app/current_turn.h"
#include "app/inspector.h"
#include "data/colors.h"
#include "report/empire_names.h"
#include "turn/records.h"
#include "turn/sector_query.h"
#include "ui/shown.h"

namespace vantor {

// The window title's line for the sector under the pointer, from the turn of the
// current folder.
std::string describe_pointer(int px, int py) {
    // Over an open menu or box, the command that opened it, not the sector beneath.
    if (std::string command = command_over(px, py); !command.empty()) return command;
    map_cell cell;
    if (!cell_at_pixel(last_stored_geometry(), px, py, cell)) return turn_line(current_turn());
    return sector_title(current_turn(), last_stored_geometry(), px, py, cell);
}

std::string turn_line(const turn_model& turn) {
    const turn_identity& id = turn.identity;
    std::string line;
    auto add = [&line](const std::string& part) { line += (line.empty() ? "" : ", ") + part; };
    if (id.empire) {
        const empire_names names = names_of(turn.empires);
        const auto name = names.find(id.empire);
        add(name != names.end() ? cp437_to_utf8(name->second) : "Empire " + std::to_string(id.empire));
    }
    if (id.turn) add("Turn " + std::to_string(id.turn));
    if (id.year) add("Year " + std::to_string(id.year));
    return line;
}

std::string sector_title(const turn_model& turn, const map_geometry& g, int px, int py, map_cell cell) {
    const sector_records here = records_in_sector(turn, cell.x, cell.y);
    std::string line = sector_line(here);
    map_cell picked;
    if (!planet_pick(turn, g, px, py, picked) || (picked.x == cell.x && picked.y == cell.y)) return line;
    // Only the planet a click finds there, not what else stands in its sector.
    const sector_records there = records_in_sector(turn, picked.x, picked.y);
    sector_records planet;
    planet.x = picked.x;
    planet.y = picked.y;
    planet.planets.assign(there.planets.begin(), there.planets.begin() + 1);
    return line + " \xc2\xb7 Info on a planet picks " + sector_line(planet);  // a middle dot
}

}  // namespace vantor
