// The colour sets for colour-blind players and `vantor --check-colors DIR`.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "data/color_check.h"
#include "data/colors.h"
#include "data/turn_file.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/planet_file.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

// Checks the colour arithmetic on its own and then the command built on it, by comparing exit
// status, stdout and stderr. Expected texts are built from the strings below, and the checker's
// input mostly from table_with, which gives a table that passes and then changes a few entries, so
// a case fails only through its own changes. The sets that ship are put through the same check,
// through a byte-for-byte rewrite, and one of them through a drawn map whose pixels are read back.
const char* const shipped_sets[] = {"protanopia", "deuteranopia", "tritanopia", "high-contrast"};

// Gives the folder of a set, which is what --check-colors takes; tests that read the file itself
// append /colors.cfg.
std::string shipped_set(const std::string& name) { return source_path("data/color-sets/" + name); }

const std::string rule = "(CIEDE2000 below 10.0 under protanopia, deuteranopia or tritanopia, or the very same marker)";
const std::string none_alike = "no entries look alike " + rule + "\n";

// Sharma, Wu and Dalal (2005), the published test pairs of CIEDE2000.
TEST(ColorDifference, Ciede2000GivesThePublishedTestValues) {
    // The second pair starts from a neutral colour (a = b = 0), which has no hue angle. The four
    // pairs from (50, 2.5, 0) have large differences, the remaining ones small.
    struct {
        lab_color first, second;
        double difference;
    } cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const auto& c : cases) {
        // Both orders are tried because the difference must not depend on which colour comes
        // first. The tolerance is half a unit of the fourth decimal, the last one the table gives.
        EXPECT_NEAR(ciede2000(c.first, c.second), c.difference, 5e-5);
        EXPECT_NEAR(ciede2000(c.second, c.first), c.difference, 5e-5);
    }
}

TEST(ColorDifference, SeenAsKeepsGreysAndGivesCielabOfSrgb) {
    const lab_color red = seen_as(0xFF0000, vision::normal);
    EXPECT_NEAR(red.L, 53.2408, 1e-3);
    EXPECT_NEAR(red.a, 80.0925, 1e-3);
    EXPECT_NEAR(red.b, 67.2032, 1e-3);
    // Every simulation leaves white white and black black.
    for (vision v : dichromat_visions) {
        const lab_color white = seen_as(0xFFFFFF, v), black = seen_as(0x000000, v);
        EXPECT_NEAR(white.L, 100, 1e-3) << vision_name(v);
        // The hypotenuse of a and b is the chroma, so a tint towards any hue shows here, which a
        // check of L alone would miss.
        EXPECT_NEAR(std::hypot(white.a, white.b), 0, 1e-2) << vision_name(v);
        EXPECT_NEAR(black.L, 0, 1e-9) << vision_name(v);
    }
}

// A colors.cfg of 45 lines: the 25 empires every ordered pair of red, dark grey, light
// red, light magenta and white (no two markers alike), every other entry light magenta
// (13), but those given by flat index.
std::string table_with(std::initializer_list<std::pair<int, int>> changes) {
    // Every two of these colours must stay at least 10.0 apart under all three simulated visions.
    // Among the 25 pairs there are always two empires with the same first colour and just those
    // two as second colours, so one close couple would make the unchanged table fail.
    constexpr short apart[5] = {4, 8, 12, 13, 15};
    color_pairs colors{};
    for (int f = 0; f < 2 * stored_pair_count; ++f) flat_color(colors, f) = 13;
    for (int n = 0; n < empire_pair_count; ++n) {
        // Each block of five empires uses one shift, so no pair repeats. For n = 2, i is 2 and
        // shift 1, giving 12 and 13 for empire 3; for n = 19, i is 4 and shift 4, giving 15 and 13
        // for empire 20. The last block has shift 0 and gives both edges one colour.
        const int i = n % 5, shift = (n / 5 + 1) % 5;
        colors[n][0] = apart[i];
        colors[n][1] = apart[(i + shift) % 5];
    }
    // Changes come last so that they win over the pairs above. Empire n has the flat indexes 2(n -
    // 1) and 2(n - 1) + 1, so 38 and 39 are the two colours of empire 20.
    for (auto [f, value] : changes) flat_color(colors, f) = static_cast<short>(value);
    return colors_file_text(colors);
}

// The output without the lines of shared colours, which CheckColorsShared looks at.
std::string without_shared(const std::string& out) {
    std::string kept;
    for (std::size_t at = 0; at < out.size();) {
        // The end lies just past the newline, so a kept line keeps its own. Without a newline,
        // find gives npos and the minimum falls back to the last character: in "ab\ncd" the lines
        // end at 3 and 5. Empty output never reaches the size() - 1, as the loop does not start.
        const std::size_t end = std::min(out.find('\n', at), out.size() - 1) + 1;
        const std::string line = out.substr(at, end - at);
        // The first test matches only at the start of a line; the second finds the closing count
        // of shared colours, which begins with a number.
        if (line.rfind("shared by ", 0) != 0 && line.find(" shared among ") == std::string::npos) kept += line;
        at = end;
    }
    return kept;
}

struct check_case {
    const char* what;
    std::string cfg;
    // 0 when no pair is counted, 1 when at least one is.
    int status;
    std::string out;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's description on
// a failure instead of the bytes of the struct.
void PrintTo(const check_case& c, std::ostream* out) { *out << c.what; }

class CheckColors : public ::testing::TestWithParam<check_case> {};

TEST_P(CheckColors, ReportsThePairsThatMustDifferButLookAlike) {
    temp_dir turn;
    turn.write("colors.cfg", GetParam().cfg);
    const binary_run r = run_binary("--check-colors '" + turn.path() + "'");
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(without_shared(r.out), GetParam().out);
    EXPECT_EQ(r.err, "");
}

// Light green (10) and yellow (14) differ by 3.7 under protanopia and 8.1 under
// deuteranopia; under tritanopia green (2) and cyan (3) by 6.4, light green and
// light cyan (11) by 8.3. Light magenta (13) is far from all of them.
INSTANTIATE_TEST_SUITE_P(
    Plants, CheckColors,
    ::testing::Values(
        check_case{"markers apart, missions and bands in one colour", table_with({}), 0, none_alike},
        check_case{"two empires with the very same marker", table_with({{38, 12}, {39, 13}}), 1,
                   "every vision: empire 3 (first colour 12 light red, second colour 13 light magenta) looks like "
                   "empire 20 (first colour 12 light red, second colour 13 light magenta): CIEDE2000 0.0\n"
                   "1 pair looks alike " + rule + "\n"},
        check_case{"two missions", table_with({{51, 10}, {64, 14}}), 1,
                   "protanopia: mission \"Move Fleet\" (10 light green) looks like mission \"Rendezvous at a "
                   "sector\" (14 yellow): CIEDE2000 3.7\n"
                   "deuteranopia: mission \"Move Fleet\" (10 light green) looks like mission \"Rendezvous at a "
                   "sector\" (14 yellow): CIEDE2000 8.1\n"
                   "2 pairs look alike " + rule + "\n"},
        check_case{"two missions given one colour: shared, not counted", table_with({{51, 10}, {64, 10}}), 0,
                   none_alike},
        check_case{"values drawn by their low four bits", table_with({{51, 26}, {64, 30}}), 1,
                   "protanopia: mission \"Move Fleet\" (10 light green) looks like mission \"Rendezvous at a "
                   "sector\" (14 yellow): CIEDE2000 3.7\n"
                   "deuteranopia: mission \"Move Fleet\" (10 light green) looks like mission \"Rendezvous at a "
                   "sector\" (14 yellow): CIEDE2000 8.1\n"
                   "2 pairs look alike " + rule + "\n"},
        check_case{"two bands", table_with({{76 + 5, 10}, {76 + 7, 14}}), 1,
                   "protanopia: production band 80 (10 light green) looks like production band 100 (14 "
                   "yellow): CIEDE2000 3.7\n"
                   "deuteranopia: production band 80 (10 light green) looks like production band 100 (14 "
                   "yellow): CIEDE2000 8.1\n"
                   "2 pairs look alike " + rule + "\n"},
        check_case{"a mission and a band are never compared", table_with({{51, 10}, {76, 14}}), 0, none_alike},
        check_case{"two markers alike in the edge that differs", table_with({{4, 2}, {5, 5}, {38, 3}, {39, 5}}), 1,
                   "tritanopia: empire 3 (first colour 2 green, second colour 5 magenta) looks like empire 20 "
                   "(first colour 3 cyan, second colour 5 magenta): CIEDE2000 6.4\n"
                   "1 pair looks alike " + rule + "\n"},
        check_case{"two markers apart in one edge", table_with({{4, 2}, {5, 5}, {38, 3}, {39, 14}}), 0,
                   none_alike},
        check_case{"two markers alike in both edges", table_with({{4, 10}, {5, 2}, {38, 11}, {39, 3}}), 1,
                   "tritanopia: empire 3 (first colour 10 light green, second colour 2 green) looks like empire "
                   "20 (first colour 11 light cyan, second colour 3 cyan): CIEDE2000 8.3\n"
                   "1 pair looks alike " + rule + "\n"}));

// Entries of one kind in one colour are listed, one line a colour, and leave the status
// alone: no table of the 16 colours passes without them. The guard missions, and the
// scout missions, are one entry each.
TEST(CheckColorsShared, ListsTheEntriesOfOneColourWithoutCountingThem) {
    temp_dir turn;
    // Entry 88 is the band after 140; alone in yellow, it is missing from the expected list.
    // Yellow is close to the light green of the two missions, but missions are not compared with
    // bands, so the status stays 0.
    turn.write("colors.cfg", table_with({{51, 10}, {64, 10}, {76 + 12, 14}}));
    const binary_run r = run_binary("--check-colors '" + turn.path() + "'");
    EXPECT_EQ(r.status, 0);
    // The whole output is compared here, order included: missions come before bands, and light
    // magenta has a line for each kind. That makes the three shared colours of the last line.
    EXPECT_EQ(r.out,
              "shared by 13 light magenta: mission \"None\", mission \"Seek Home\", mission \"Patrol a Sector\", "
              "mission \"Guard Starbase/World\", mission \"Bombard a World\", mission \"Invade a World\", mission "
              "\"Blitz a World\", mission \"View a World\", mission \"Scout Sector/System\", mission \"Colonize a "
              "World\", mission \"Join another fleet\", mission \"Salvage a fleet\"\n"
              "shared by 10 light green: mission \"Move Fleet\", mission \"Rendezvous at a sector\"\n"
              "shared by 13 light magenta: production band 30, production band 40, production band 50, production "
              "band 60, production band 70, production band 80, production band 90, production band 100, "
              "production band 110, production band 120, production band 130, production band 140\n" +
                  none_alike + "3 colours are shared among missions or bands (told apart by their labels only; not counted)\n");
}

TEST(CheckColorsFolder, ABadFolderOrNoColorsCfgEndsWithStatusTwo) {
    temp_dir turn;
    turn.write("empire.txt", "");
    turn.write("notes.txt", "");
    // Among these are a path that does not exist, a file where a folder is needed, and a folder
    // that has other files but no colors.cfg.
    const std::string cases[] = {"/no/such/folder", turn.file("notes.txt"), turn.path(), ""};
    for (const std::string& dir : cases) {
        const binary_run r = run_binary("--check-colors '" + dir + "'");
        EXPECT_EQ(r.status, 2) << dir;
        EXPECT_EQ(r.out, "") << dir;
        // The message has to quote the folder as it was given, so the user can see which argument
        // was wrong.
        EXPECT_NE(r.err.find("'" + dir + "'"), std::string::npos) << r.err;
    }
}

TEST(CheckColorsFolder, FindsColorsCfgAsTheProgramDoesAndGoesAlone) {
    temp_dir turn;
    // Two close missions are put in on purpose: status 1 shows that the upper-case file was read
    // and judged, while a file not found would give 2.
    turn.write("COLORS.CFG", table_with({{51, 10}, {64, 14}}));
    EXPECT_EQ(run_binary("--check-colors '" + turn.path() + "'").status, 1);
    const std::string alone[] = {" --render x.png", " --export fleets", " --dir .", " ."};
    for (const std::string& other : alone) {
        // The run starts inside the turn folder, so "." names a folder with a readable table, and
        // the refusal comes from the combination.
        const binary_run r = run_binary("--check-colors '" + turn.path() + "'" + other, turn.path());
        EXPECT_EQ(r.status, 2) << other;
        EXPECT_EQ(r.out, "") << other;
    }
}

TEST(ColorSets, EveryShippedSetPassesTheCheck) {
    for (const char* name : shipped_sets) {
        const binary_run r = run_binary("--check-colors '" + shipped_set(name) + "'");
        EXPECT_EQ(r.status, 0) << name;
        EXPECT_EQ(without_shared(r.out), none_alike) << name;
    }
}

// Each set is a colors.cfg exactly as the editors' Save writes it, with palette colours only.
TEST(ColorSets, EveryShippedSetIsWhatSaveWrites) {
    for (const char* name : shipped_sets) {
        const std::string bytes = read_file(shipped_set(name) + "/colors.cfg");
        turn_file file;
        file.open_bytes(bytes);
        // Reading all the pairs and writing them again must give the same bytes, so a set with
        // other spacing or line ends fails even if its colours are right. The last index passed to
        // read_colors is inclusive.
        color_pairs colors{};
        read_colors(file, colors, 0, stored_pair_count - 1);
        EXPECT_EQ(colors_file_text(colors), bytes) << name;
        // The stored value is tested, not the colour drawn from it: 26 would be drawn as 10 but is
        // refused here, and so is 0.
        for (int f = 0; f < 2 * stored_pair_count; ++f) {
            EXPECT_GE(flat_color(colors, f), 1) << name << " entry " << f;
            EXPECT_LE(flat_color(colors, f), 15) << name << " entry " << f;
        }
    }
}

// The program starts with a set and paints every empire's marker in it: the
// top-right corner in the first colour, the bottom-left one in the second.
TEST(ColorSets, TheProgramPaintsTheMapWithASet) {
    temp_dir turn;
    turn.copy_from("tests/fixtures/minimal");
    std::string rows;
    // Gives each empire one planet in a cell of its own, 18 to a row: empire 17 at (18, 1), empire
    // 18 at (1, 2), empire 25 at (8, 2). The loop that reads the pixels repeats this formula, so
    // the two must change together.
    for (int n = 1; n <= empire_pair_count; ++n) rows += planet_row(n % 18 + 1, n / 18 + 1, "#" + std::to_string(n));
    turn.write("planet.txt", planet_file(0, rows));
    const std::string cfg = read_file(shipped_set("deuteranopia") + "/colors.cfg");
    turn.write("colors.cfg", cfg);
    turn_file file;
    file.open_bytes(cfg);
    color_pairs colors{};
    read_colors(file, colors, 0, stored_pair_count - 1);

    const run_result r = run_headless(turn.path(), hand_script().close_welcome_box().text());
    for (int n = 1; n <= empire_pair_count; ++n) {
        const int px = centre_x(tier18, n % 18 + 1), py = centre_y(tier18, n / 18 + 1);
        // Screen rows count downwards, so +2, -2 from the centre is the top-right corner. Empires
        // count from 1 and the table from 0.
        EXPECT_EQ(at(r.screen, px + 2, py - 2), colors[n - 1][0]) << "empire " << n;
        EXPECT_EQ(at(r.screen, px - 2, py + 2), colors[n - 1][1]) << "empire " << n;
    }
}

}  // namespace
}  // namespace vantor::test
