#pragma once
// The colour table: 48 pairs. Pairs 0-24 are the two colours of empires 1-25,
// 25-44 single colours (missions, highlights, ship types, production bands),
// 45-47 the galaxy-map geometry written by every repaint.
#include <string>

namespace vantor {

class turn_file;

constexpr int color_pair_count = 48;
constexpr int stored_pair_count = 45;  // pairs 0-44 live in colors.cfg
using color_pairs = short[color_pair_count][2];

// The table also serves as 96 integers in row order: flat index 2p + e.
inline short& flat_color(color_pairs& colors, int f) { return colors[f / 2][f % 2]; }
inline short flat_color(const color_pairs& colors, int f) { return colors[f / 2][f % 2]; }

// Where things live in the table.
constexpr int empire_pair_count = 25;   // empire n (1-25) has pair n - 1
constexpr int first_mission_entry = 50;  // flat: mission m is 50 + m (pairs 25-32)
constexpr int highlight_pair = 33;       // [0] fleet marks, [1] starbase marks
constexpr int first_ship_type_entry = 68;   // flat: BB, CA, DD, AR, TT, SC, ET (pairs 34-37)
constexpr int first_band_entry = 76;     // flat: production bands 30, 40, ... 150 (pairs 38-44)
constexpr int cell_size_pair = 45;       // [0] cell width, [1] cell height, in pixels
constexpr int map_size_pair = 46;        // [0] cells per side, [1] 0
constexpr int map_offset_pair = 47;      // [0] x offset, [1] y offset, in pixels

constexpr int mission_code_count = 16;
constexpr int ship_type_count = 7;
enum ship_type { battleships, cruisers, destroyers, armies, troop_transports, scouts, etacs };
constexpr int band_count = 13;

// Only empires 1 to 25 have a pair; no other number may index the table.
inline bool has_empire_pair(int n) { return n >= 1 && n <= empire_pair_count; }

// The flat entry each single colour is kept in (the editor sets them by it).
constexpr int mission_entry(int mission) { return first_mission_entry + mission; }
constexpr int fleet_highlight_entry = 2 * highlight_pair;
constexpr int starbase_highlight_entry = 2 * highlight_pair + 1;
constexpr int ship_type_entry(ship_type type) { return first_ship_type_entry + type; }
constexpr int band_entry(int band) { return first_band_entry + band; }

inline short fleet_mark_color(const color_pairs& colors) { return colors[highlight_pair][0]; }
inline short starbase_mark_color(const color_pairs& colors) { return colors[highlight_pair][1]; }

// Mission m's colour: flat 50 + m, except that 5 shares 4's and 11 shares 10's.
// A code the loader cannot give (outside 0-15) takes the colour of 0.
short mission_color(const color_pairs& colors, int mission);
// Ship type t (0 BB, 1 CA, 2 DD, 3 AR, 4 TT, 5 SC, 6 ET): flat 68 + t.
short ship_type_color(const color_pairs& colors, int type);
// Production band k (0-12, labelled 30 + 10k): flat 76 + k.
short band_color(const color_pairs& colors, int band);

// The map geometry that the last repaint stored in pairs 45-47, and the
// map-to-screen transform in the 16-bit arithmetic of the DOS program.
struct map_geometry {
    short cw = 0, ch = 0;      // cell width and height, pixels
    short n = 0;               // cells per side
    short xoff = 0, yoff = 0;  // offsets, pixels

    // The grid point (the centre pixel) of map column x and row y.
    short grid_x(short x) const { return static_cast<short>(cw * x + xoff); }
    short grid_y(short y) const { return static_cast<short>(479 - (ch * y + yoff)); }
    // Back from a grid point to its map index, truncating toward zero (0 for a
    // zero cell size).
    short map_x(short px) const;
    short map_y(short py) const;
};

map_geometry geometry(const color_pairs& colors);
void store_geometry(color_pairs& colors, const map_geometry& g);
// What the last store_geometry stored (all zero before any): the page places its
// outlines and reads the sector under the pointer by it.
map_geometry last_stored_geometry();

inline short grid_x(const color_pairs& colors, short x) { return geometry(colors).grid_x(x); }
inline short grid_y(const color_pairs& colors, short y) { return geometry(colors).grid_y(y); }

// Reads pairs first..last from colors.cfg (the numbers before them are read and
// dropped). A file that cannot be opened ends the program as the system does:
// "error reading colors.cfg" on the console, status 1.
void load_colors(color_pairs& colors, int first, int last);
// Writes pairs 0-44; false (and the old file intact) when it cannot, with the path
// and the system's reason in problem when it is given.
bool save_colors(const color_pairs& colors, std::string* problem = nullptr);

// A window run in a turn folder that has no colors.cfg and cannot be given one
// reads these bytes where the file would be; empty bytes: none (the fatal stop).
void use_colors_in_memory(std::string bytes);

// The reading rules of load_colors on an open file (tests and fuzzing):
// - the numbers of the pairs before `first` are read and dropped as they are (no 0-to-1 rule);
// - each element of pairs first..last takes the next number, a 0 stored as 1;
// - once a read fails (the numbers run out, or text that is not a number), every
//   remaining element takes the last value read, after the 0-to-1 rule; when no number
//   at all was read before, that value is 1 (as if a 0 had been read);
// - numbers after the ones needed are ignored.
// first and last are kept to pairs 0-44; pairs outside first..last are not touched.
void read_colors(turn_file& file, color_pairs& colors, int first, int last);

// The exact bytes save_colors writes: 45 lines "%d %d" CR LF, pairs 0-44.
std::string colors_file_text(const color_pairs& colors);

}  // namespace vantor
