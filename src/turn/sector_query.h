#pragma once
// What stands in one map sector, from the turn model's tables (never the screen):
// the planet rows the map draws there, the fleets whose present cell it is, the
// starbases standing there, the reports whose reference names it, and the player's
// notes on it: those of the sector, then of its planets (by name) and its fleets. Each
// list is in the order of its file; the records are those of the model, which must
// outlive the answer.
#include <vector>

#include "turn/turn.h"

namespace vantor {

struct sector_records {
    short x = 0, y = 0;
    std::vector<const planet_row*> planets;
    std::vector<const node*> fleets;
    std::vector<const starbase*> starbases;
    std::vector<const report*> reports;
    std::vector<const note*> notes;

    bool empty() const {
        return planets.empty() && fleets.empty() && starbases.empty() && reports.empty() && notes.empty();
    }
};

sector_records records_in_sector(const turn_model& turn, short x, short y);

// The map cell whose cell box holds the screen pixel (px, py), by the geometry the map
// painter stored: the nearest grid point, a pixel on a border two boxes share going to
// the lower column or row (the picker's tie rule) unless that one is off the map.
// False off the map (outside the union of the boxes of cells 1 to N) or without a
// geometry.
struct map_cell {
    short x = 0, y = 0;
};
bool cell_at_pixel(const map_geometry& g, int px, int py, map_cell& cell);

// The cell "Info on a planet" picks for a click at screen pixel (px, py) on the map as
// the painter drew it, from the planet rows: among the cells 1 to N holding a planet,
// the one whose grid point is nearest, a tie to the lower column, then the lower row.
// False when none is nearer than 639 pixels.
bool planet_pick(const turn_model& turn, const map_geometry& g, int px, int py, map_cell& picked);

}  // namespace vantor
