// The marks of `vantor diff --render`: a shape per kind of change, colours that pass
// the colour check's rule whatever colour set is loaded, each mark on black.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/change_layer.h"
#include "data/color_check.h"
#include "data/colors.h"
#include "data/turn_file.h"
#include "support/map_tiers.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

// The kinds that have a mark: those with a sector, but a renumbering, whose other
// changes are marked.
constexpr change_kind marked_kinds[] = {
    change_kind::planet_won, change_kind::planet_lost, change_kind::planet_changed_hands,
    change_kind::planet_seen, change_kind::planet_gone, change_kind::planet_production,
    change_kind::fleet_new, change_kind::fleet_gone, change_kind::fleet_moved,
    change_kind::fleet_mission, change_kind::fleet_destination, change_kind::fleet_ships,
    change_kind::starbase_new, change_kind::starbase_gone, change_kind::starbase_moved,
    change_kind::starbase_retargeted,
};

change at_cell(change_kind kind, short x, short y) {
    change c{};
    c.kind = kind;
    c.has_cell = true;
    c.x = x;
    c.y = y;
    c.has_from = true;  // moves come from two cells to the left
    c.from_x = short(x - 2);
    c.from_y = y;
    return c;
}

void load(const std::string& bytes, color_pairs& colors) {
    turn_file file;
    file.open_bytes(bytes);
    read_colors(file, colors, 0, stored_pair_count - 1);
    store_geometry(colors, geometry_of(tier18));
}

// The default table, the shipped sets, and a table of light magenta alone.
std::vector<std::pair<std::string, std::string>> tables() {
    std::vector<std::pair<std::string, std::string>> all = {
        {"default", read_file(source_path("data/colors.cfg"))}};
    for (const char* set : {"protanopia", "deuteranopia", "tritanopia", "high-contrast"})
        all.emplace_back(set, read_file(source_path(std::string("data/color-sets/") + set + "/colors.cfg")));
    color_pairs magenta{};
    for (int f = 0; f < 2 * stored_pair_count; ++f) flat_color(magenta, f) = LIGHTMAGENTA;
    all.emplace_back("light magenta alone", colors_file_text(magenta));
    return all;
}

// The colour check's own rule: CIEDE2000 10 or more under each simulation, from each
// other and from the black they stand on, and 3:1 or more on black, normal vision too.
TEST(ChangeMarks, TheirColoursPassTheColourRuleWhateverSetIsLoaded) {
    for (const auto& [name, bytes] : tables()) {
        color_pairs colors{};
        load(bytes, colors);
        const change_mark_colors m = mark_colors_for(colors);
        const int marks[] = {m.gain, m.loss, m.other, BLACK};
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                for (vision v : dichromat_visions)
                    EXPECT_GE(ciede2000(seen_as(palette_rgb[marks[i]], v), seen_as(palette_rgb[marks[j]], v)), 10)
                        << name << ": " << color_name(marks[i]) << " and " << color_name(marks[j]) << " under "
                        << vision_name(v);
        for (int i = 0; i < 3; ++i)
            for (vision v : {vision::normal, vision::protanopia, vision::deuteranopia, vision::tritanopia})
                EXPECT_GE(contrast_on_black(palette_rgb[marks[i]], v), 3.0)
                    << name << ": " << color_name(marks[i]) << " under " << vision_name(v);
    }
}

// They follow the set: where the empires leave a colour free, the marks keep off theirs.
TEST(ChangeMarks, TheirColoursKeepOffTheEmpiresColoursWhereTheSetLeavesRoom) {
    color_pairs colors{};
    for (int f = 0; f < 2 * stored_pair_count; ++f) flat_color(colors, f) = LIGHTRED;
    for (int n = 0; n < empire_pair_count; ++n) colors[n][0] = colors[n][1] = LIGHTMAGENTA;
    const change_mark_colors magenta = mark_colors_for(colors);
    for (int n = 0; n < empire_pair_count; ++n) colors[n][0] = colors[n][1] = LIGHTRED;
    const change_mark_colors red = mark_colors_for(colors);
    for (int c : {magenta.gain, magenta.loss, magenta.other}) EXPECT_NE(c, LIGHTMAGENTA);
    for (int c : {red.gain, red.loss, red.other}) EXPECT_NE(c, LIGHTRED);
}

// One mark alone on a black map: its pixels, relative to its cell's grid point.
std::set<std::pair<int, int>> shape_of(change_kind kind, const color_pairs& colors) {
    static frame f;
    f = frame{};
    turn_diff d;
    d.changes.push_back(at_cell(kind, 9, 9));
    draw_change_layer(f, colors, d);
    const map_geometry g = geometry(colors);
    std::set<std::pair<int, int>> pixels;
    for (int y = legend_rows; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x)
            if (f.pixel[y][x] != BLACK) pixels.emplace(x - g.grid_x(9), y - g.grid_y(9));
    return pixels;
}

TEST(ChangeMarks, EveryKindHasItsOwnShape) {
    color_pairs colors{};
    load(read_file(source_path("data/colors.cfg")), colors);
    std::vector<std::set<std::pair<int, int>>> shapes;
    for (change_kind k : marked_kinds) {
        shapes.push_back(shape_of(k, colors));
        EXPECT_FALSE(shapes.back().empty()) << change_kind_name(k);
        for (std::size_t i = 0; i + 1 < shapes.size(); ++i)
            EXPECT_NE(shapes[i], shapes.back()) << change_kind_name(marked_kinds[i]) << " and " << change_kind_name(k);
    }
}

// Over a map of one colour, every mark pixel has black or marks around it, never the map.
TEST(ChangeMarks, EveryMarkStandsOnABlackKeyline) {
    color_pairs colors{};
    load(read_file(source_path("data/colors.cfg")), colors);
    const change_mark_colors m = mark_colors_for(colors);
    int under = 0;
    while (under == m.gain || under == m.loss || under == m.other || under == BLACK) ++under;
    static frame f;
    for (auto& row : f.pixel)
        for (auto& p : row) p = std::uint8_t(under);
    turn_diff d;
    short x = 3;
    for (change_kind k : marked_kinds) {
        d.changes.push_back(at_cell(k, x, short(x % 2 ? 5 : 9)));
        x = short(x + 1);
    }
    draw_change_layer(f, colors, d);
    int marked = 0;
    for (int y = legend_rows; y < screen_height; ++y)
        for (int px = 0; px < screen_width; ++px) {
            const int c = f.pixel[y][px];
            if (c == under || c == BLACK) continue;
            ++marked;
            ASSERT_TRUE(c == m.gain || c == m.loss || c == m.other) << px << "," << y;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) ASSERT_NE(f.pixel[y + dy][px + dx], under) << px << "," << y;
        }
    EXPECT_GT(marked, 16 * 8);
}

}  // namespace
}  // namespace vantor::test
