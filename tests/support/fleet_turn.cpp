/*
 * Writes a small turn directory for fleet tests and works out which pixels their drawings should
 * cover. The colours written to colors.cfg come from the same table that fleet_turn_colors
 * returns, so expectations and files agree. The pixel helpers build shapes out of segments, and
 * expect_pixels checks them against a frame.
 */
#include "support/fleet_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "data/missions.h"
#include "support/planet_file.h"

namespace vantor::test {

namespace {

struct colour_table {
    color_pairs c{};
    colour_table();
};

colour_table::colour_table() {
    // Every stored pair starts as 1, 1; the blocks below then overwrite 25 to 32 for missions, 33,
    // and 34 to 37 for ships.
    for (int p = 0; p < stored_pair_count; ++p) c[p][0] = c[p][1] = 1;
    const short missions[8][2] = {{15, 12}, {3, 5}, {6, 1}, {4, 13}, {9, 11}, {2, 1}, {14, 10}, {8, 1}};
    for (int p = 0; p < 8; ++p) {
        c[25 + p][0] = missions[p][0];
        c[25 + p][1] = missions[p][1];
    }
    c[33][0] = LIGHTGRAY;
    c[33][1] = LIGHTRED;
    const short ships[4][2] = {{12, 10}, {9, 13}, {6, 11}, {14, 1}};
    for (int p = 0; p < 4; ++p) {
        c[34 + p][0] = ships[p][0];
        c[34 + p][1] = ships[p][1];
    }
}

}  // namespace

const color_pairs& fleet_turn_colors() {
    static const colour_table table;
    return table.c;
}

void write_fleet_turn(const temp_dir& dir, listing_style style, const std::vector<fleet_entry>& fleets) {
    dir.write("planet.txt", planet_file(0, ""));
    dir.write("colors.cfg", colors_file_text(fleet_turn_colors()));
    dir.write("report.txt", "\r\n");
    dir.write("empire.txt", make_listing(style, fleets).text);
}

fleet_entry fleet_with_mission(int number, int x, int y, int m, int xe, int ye, const std::string& ships) {
    fleet_entry e;
    e.number = number;
    e.x = x;
    e.y = y;
    e.ships = ships;
    // Mission 0 has no target, so xe and ye are ignored. Otherwise the target and closing bracket
    // are added here, as in "10,20)".
    e.mission = m == 0 ? mission_review_text(0, 0)
                       : mission_review_text(m, 1) + std::to_string(xe) + "," + std::to_string(ye) +
                             ");  Travel Time: 2 years";
    return e;
}

std::vector<pixel> segment_pixels(int x1, int y1, int x2, int y2) {
    std::vector<pixel> s;
    const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    // One point per step along the longer axis, with the other truncated: (0, 0) to (4, 2) gives y
    // 0, 0, 1, 1, 2. When both ends coincide, n is 0 and the guard avoids a division by zero.
    for (int i = 0; i <= n; ++i)
        s.push_back({x1 + (n ? (x2 - x1) * i / n : 0), y1 + (n ? (y2 - y1) * i / n : 0)});
    return s;
}

std::vector<pixel> fleet_mark_pixels(int x, int y) {
    std::vector<pixel> s;
    // Four sides of five pixels with open corners, 20 in all; at (100, 100) the top runs from (98,
    // 96) to (102, 96).
    for (auto part : {segment_pixels(x - 2, y - 4, x + 2, y - 4), segment_pixels(x + 4, y - 2, x + 4, y + 2),
                      segment_pixels(x + 2, y + 4, x - 2, y + 4), segment_pixels(x - 4, y + 2, x - 4, y - 2)})
        s.insert(s.end(), part.begin(), part.end());
    return s;
}

std::vector<pixel> square_pixels(int x, int y, int r) {
    std::vector<pixel> s;
    for (auto part : {segment_pixels(x - r, y - r, x + r, y - r), segment_pixels(x + r, y - r, x + r, y + r),
                      segment_pixels(x + r, y + r, x - r, y + r), segment_pixels(x - r, y + r, x - r, y - r)})
        s.insert(s.end(), part.begin(), part.end());
    return s;
}

bool expect_pixels(const frame& f, const std::vector<pixel>& pixels, int c, const char* what) {
    int wrong = 0;
    for (auto [x, y] : pixels) {
        if (x < 0 || x >= screen_width || y < 0 || y >= screen_height) continue;
        if (at(f, x, y) == c) continue;
        // Only the first three mismatches are reported, but counting goes on. Points off the
        // screen are skipped and never count as wrong.
        if (wrong++ < 3)
            ADD_FAILURE() << what << ": (" << x << ", " << y << ") is " << at(f, x, y) << ", expected " << c;
    }
    return wrong == 0;
}

}  // namespace vantor::test
