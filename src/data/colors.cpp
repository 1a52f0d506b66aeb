// The colour table and colors.cfg.
#include "data/colors.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "data/turn_file.h"
#include "platform/atomic_file.h"
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/program_end.h"

namespace vantor {

namespace {

constexpr const char* colors_file_name = "colors.cfg";

short stored(short value) { return value == 0 ? 1 : value; }

// Entries by flat index, kept inside the part of the table they belong to.
short entry(const color_pairs& colors, int first, int count, int k) {
    return k >= 0 && k < count ? flat_color(colors, first + k) : flat_color(colors, first);
}

short truncating_index(int offset, short size) {
    return size == 0 ? 0 : static_cast<short>(static_cast<short>(offset) / size);
}

}  // namespace

short mission_color(const color_pairs& colors, int mission) {
    if (mission == 5 || mission == 11) --mission;  // guard world as guard starbase, system as sector
    return entry(colors, first_mission_entry, mission_code_count, mission);
}

short ship_type_color(const color_pairs& colors, int type) {
    return entry(colors, first_ship_type_entry, ship_type_count, type);
}

short band_color(const color_pairs& colors, int band) { return entry(colors, first_band_entry, band_count, band); }

short map_geometry::map_x(short px) const { return truncating_index(px - xoff, cw); }
short map_geometry::map_y(short py) const { return truncating_index(479 - yoff - py, ch); }

map_geometry geometry(const color_pairs& colors) {
    return {colors[cell_size_pair][0], colors[cell_size_pair][1], colors[map_size_pair][0],
            colors[map_offset_pair][0], colors[map_offset_pair][1]};
}

namespace {
map_geometry stored_last;
}  // namespace

map_geometry last_stored_geometry() { return stored_last; }

void store_geometry(color_pairs& colors, const map_geometry& g) {
    stored_last = g;
    colors[cell_size_pair][0] = g.cw;
    colors[cell_size_pair][1] = g.ch;
    colors[map_size_pair][0] = g.n;
    colors[map_size_pair][1] = 0;
    colors[map_offset_pair][0] = g.xoff;
    colors[map_offset_pair][1] = g.yoff;
    mouse_pointer().set_key_cell(g.cw, g.ch);  // the arrow keys stride by the map's cells
}

void read_colors(turn_file& file, color_pairs& colors, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, stored_pair_count - 1);
    // The value of the last successful read; before any, 0, which the 0-to-1 rule makes 1.
    short value = 0;
    bool reading = true;  // once a read fails, every later one fails too
    auto next = [&] {
        if (reading) reading = file.scan_int(value);
    };
    for (int k = 0; k < 2 * first; ++k) next();  // dropped as read: no 0-to-1 rule
    for (int p = first; p <= last; ++p) {
        for (int e = 0; e < 2; ++e) {
            next();
            colors[p][e] = stored(value);
        }
    }
}

std::string& colors_in_memory() {
    static std::string bytes;
    return bytes;
}

void use_colors_in_memory(std::string bytes) { colors_in_memory() = std::move(bytes); }

void load_colors(color_pairs& colors, int first, int last) {
    turn_file file;
    if (!file.open(colors_file_name) && !colors_in_memory().empty()) file.open_bytes(colors_in_memory());
    if (!file.is_open()) {
        console_print("error reading colors.cfg");
        end_program(1, "error reading colors.cfg");
    }
    read_colors(file, colors, first, last);
    file.close();
}

std::string colors_file_text(const color_pairs& colors) {
    std::string text;
    text.reserve(stored_pair_count * 14);
    char line[32];
    for (int p = 0; p < stored_pair_count; ++p) {
        std::snprintf(line, sizeof line, "%d %d\r\n", colors[p][0], colors[p][1]);
        text += line;
    }
    return text;
}

// Written whole or not at all: a failed save leaves the old file as it was. The file
// replaced is the one a load finds (COLORS.CFG if that is the one there), colors.cfg
// when there is none.
bool save_colors(const color_pairs& colors, std::string* problem) {
    const std::string found = find_turn_file(colors_file_name);
    const std::string path = found.empty() ? colors_file_name : found;
    std::string why;
    if (replace_file(path, colors_file_text(colors), &why)) return true;
    if (problem) *problem = (std::filesystem::current_path() / path).lexically_normal().string() + ": " + why;
    return false;
}

}  // namespace vantor
