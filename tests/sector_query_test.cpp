// What stands in one map sector, from the turn model's tables, and the map cell under
// a screen pixel by the stored geometry.
#include <gtest/gtest.h>

#include <string>

#include "app/inspector.h"
#include "turn/notes.h"
#include "turn/sector_query.h"

namespace vantor::test {
namespace {

// Two fleets and a starbase in (3,4), a fleet and a starbase elsewhere; two planets in
// (3,4) (the map draws both rows); reports on (3,4), (7,9) and (3,4) again.
turn_model small_turn() {
    turn_bytes b;
    b.files[empire_file] =
        "----------------------------------------\n"
        "* FLEETS *\n"
        "----------------------------------------\n"
        "1st Fleet  Solar System at (3,4)  Speed: 2  Max Speed: 4  ROE: 5\n"
        "  Contents:  BB=1  CA=2\n"
        "  No standing orders;  Travel Time: None\n"
        "----------------------------------------\n"
        "2nd Fleet  Sector (7,9)  Speed: 3  Max Speed: 3  ROE: 1\n"
        "  Contents:  SC=1\n"
        "  Patrol Sector (8,9);  Travel Time: 1 year\n"
        "----------------------------------------\n"
        "3rd Fleet  Solar System at (3,4)  Speed: 0  Max Speed: 5  ROE: 2\n"
        "  Contents:  TT=4  AR=6\n"
        "  Invade world in System (7,9);  Travel Time: 2 years\n"
        "----------------------------------------\n"
        "* STARBASES *\n"
        "ID    Escort/Guard     Location       Destination   ETA  Present Operation\n"
        "-------------------------------------------------------------------------------\n"
        " 1    1st Fleet        (3,4)          (3,4)         0    Orbiting Alpha\n"
        " 2    none             (7,9)          (8,9)         1    Under tow to 8,9\n"
        "-------------------------------------------------------------------------------\n";
    b.files[planet_file] =
        "Total planet database\n"
        " X,Y   Planet Name           Owner\n"
        " 3, 4  Alpha\n"
        " 7, 9  Beta\n"
        "\n"
        " Planets known: 2\n"
        "(Coordinates)\n"
        " 3, 4  Alpha                 #1     40\n"
        " 7, 9  Beta                  N      *\n"
        " 3, 4  Alpha Minor           ?      ?\n";
    // Each report's first line is long, as the game writes them: the reader looks
    // for the sector 80 bytes back from its end.
    b.files[report_file] =
        "Reports for the turn\n"
        "\n"
        "Fleet report, 1st Fleet in Sector (3,4)\n"
        " - All quiet in the sector.  The fleet holds its station as ordered.\n"
        "\n"
        "Scout report, 2nd Fleet in Sector (7,9)\n"
        " - Nothing was found in the sector.  The fleet goes on as ordered.\n"
        "\n"
        "Combat: 1st Fleet in Sector (3,4)\n"
        " - BATTLE REPORT from the sector, as the fleet's commander sends it.\n"
        " - No losses.\n";
    return build_turn(b);
}

TEST(SectorQuery, EveryKindOfRecordOfASectorInTheOrderOfItsFile) {
    const turn_model t = small_turn();
    const sector_records r = records_in_sector(t, 3, 4);
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 4);
    ASSERT_EQ(r.planets.size(), 2u);
    EXPECT_EQ(r.planets[0]->name, "Alpha");
    EXPECT_EQ(r.planets[0]->empire, 1);
    EXPECT_EQ(r.planets[0]->production.value, 40);
    EXPECT_EQ(r.planets[1]->name, "Alpha Minor");
    EXPECT_EQ(r.planets[1]->owner, '?');
    ASSERT_EQ(r.fleets.size(), 2u);
    EXPECT_EQ(r.fleets[0]->number, 1);
    EXPECT_EQ(r.fleets[0]->mission, 0);
    EXPECT_EQ(r.fleets[0]->CA, 2);
    EXPECT_EQ(r.fleets[1]->number, 3);
    EXPECT_EQ(r.fleets[1]->mission, 7);
    EXPECT_EQ(r.fleets[1]->xend, 7);
    EXPECT_EQ(r.fleets[1]->yend, 9);
    EXPECT_EQ(r.fleets[1]->time, 2);
    ASSERT_EQ(r.starbases.size(), 1u);
    EXPECT_EQ(std::string(r.starbases[0]->text).substr(0, 5), " 1   ");
    ASSERT_EQ(r.reports.size(), 2u);
    EXPECT_EQ(r.reports[0]->lines.at(0).substr(0, 14), " - All quiet i");
    EXPECT_EQ(r.reports[1]->lines.at(0).substr(0, 16), " - BATTLE REPORT");
}

TEST(SectorQuery, ASectorHoldsOnlyWhatStandsInItself) {
    const turn_model t = small_turn();
    const sector_records beta = records_in_sector(t, 7, 9);
    ASSERT_EQ(beta.planets.size(), 1u);
    EXPECT_EQ(beta.planets[0]->owner, 'N');
    ASSERT_EQ(beta.fleets.size(), 1u);
    EXPECT_EQ(beta.fleets[0]->number, 2);
    ASSERT_EQ(beta.starbases.size(), 1u);
    EXPECT_EQ(beta.starbases[0]->xend, 8);
    ASSERT_EQ(beta.reports.size(), 1u);
    // (8,9) is only a destination; (4,3) is (3,4) the other way round.
    EXPECT_TRUE(records_in_sector(t, 8, 9).empty());
    EXPECT_TRUE(records_in_sector(t, 4, 3).empty());
    EXPECT_TRUE(records_in_sector(turn_model{}, 3, 4).empty());
}

// Pixels by the four map tiers' geometry: a grid point, the edges of its cell box (a
// border pixel goes to the lower index), and the first pixels off the map.
TEST(SectorQuery, TheCellUnderAPixelIsThatOfItsCellBox) {
    const map_geometry tier18{30, 22, 18, 25, 30}, tier36{18, 12, 36, -5, 15};
    struct pixel_case {
        const map_geometry* g;
        int px, py;
        bool on_map;
        short x, y;
    } cases[] = {
        {&tier18, 55, 427, true, 1, 1},   // the grid point of (1,1)
        {&tier18, 40, 438, true, 1, 1},   // the corner of its box
        {&tier18, 39, 427, false, 0, 0},  // left of the map
        {&tier18, 70, 427, true, 1, 1},   // the border with (2,1): the lower column
        {&tier18, 71, 427, true, 2, 1},
        {&tier18, 55, 416, true, 1, 1},   // the border with (1,2) above: the lower row
        {&tier18, 55, 415, true, 1, 2},
        {&tier18, 55, 439, false, 0, 0},  // below the map
        {&tier18, 580, 42, true, 18, 18},
        {&tier18, 581, 42, false, 0, 0},
        {&tier36, 643, 32, true, 36, 36},  // a grid point off the screen
        {&tier36, 4, 458, true, 1, 1},    // the map's corner: a border with no cell 0
        {&tier36, 3, 458, false, 0, 0},
    };
    for (const pixel_case& c : cases) {
        map_cell cell;
        const bool on = cell_at_pixel(*c.g, c.px, c.py, cell);
        EXPECT_EQ(on, c.on_map) << c.px << "," << c.py;
        if (!on || !c.on_map) continue;
        EXPECT_EQ(cell.x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(cell.y, c.y) << c.px << "," << c.py;
    }
    map_cell cell;
    EXPECT_FALSE(cell_at_pixel(map_geometry{}, 55, 427, cell));  // no map painted yet
}

// "Info on a planet" by the planet rows, on the 18-cell tier (grid point of (1,1) at
// (55, 427), 30 by 22 pixels a cell): the nearest planet's cell, ties to the lower
// column, then the lower row; cells off the map are not scanned; 639 pixels is too far.
TEST(SectorQuery, InfoOnAPlanetPicksTheNearestPlanet) {
    const map_geometry tier18{30, 22, 18, 25, 30};
    turn_bytes b;
    b.files[planet_file] = "(Coordinates)\n"
                           " 1, 2  West                  #1     40\n"
                           " 3, 2  East                  #2     40\n"
                           " 2, 3  North                 #3     40\n"
                           " 2, 1  South                 #4     40\n"
                           "19, 1  Beyond                #5     40\n";
    const turn_model t = build_turn(b);
    struct pick_case {
        int px, py;
        short x, y;
    } cases[] = {
        {115, 405, 3, 2},  // on East's grid point
        {85, 405, 2, 1},   // the empty (2,2): South and North 22 away, West and East 30: the lower row
        {70, 394, 1, 2},   // West and North alike 15 and 11 away: the lower column
        {600, 427, 3, 2},  // by Beyond, off the 18 cells: East is nearest
    };
    for (const pick_case& c : cases) {
        map_cell picked;
        ASSERT_TRUE(planet_pick(t, tier18, c.px, c.py, picked)) << c.px << "," << c.py;
        EXPECT_EQ(picked.x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(picked.y, c.y) << c.px << "," << c.py;
    }
    turn_bytes one;
    one.files[planet_file] = "(Coordinates)\n 1, 1  Alone                 #1     40\n";
    map_cell picked;
    EXPECT_TRUE(planet_pick(build_turn(one), tier18, 55 + 638, 427, picked));
    EXPECT_FALSE(planet_pick(build_turn(one), tier18, 55 + 639, 427, picked));
    EXPECT_FALSE(planet_pick(build_turn(turn_bytes{}), tier18, 55, 427, picked));
}

// The inspector's lines: one a record, grouped, in the order of the files.
TEST(Inspector, TheLinesOfASector) {
    const turn_model t = small_turn();
    const std::vector<inspector_group> groups = describe_sector(records_in_sector(t, 3, 4));
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_STREQ(groups[0].heading, "Planets");
    EXPECT_EQ(groups[0].lines, (std::vector<std::string>{"Alpha: empire #1, max production 40",
                                                         "Alpha Minor: owner unknown, max production ?"}));
    EXPECT_STREQ(groups[1].heading, "Fleets");
    EXPECT_EQ(groups[1].lines, (std::vector<std::string>{"Fleet 1: None, BB=1 CA=2",
                                                         "Fleet 3: Invade, TT=4 AR=6, to (7,9), 2 years"}));
    EXPECT_STREQ(groups[2].heading, "Starbases");
    EXPECT_EQ(groups[2].lines, (std::vector<std::string>{
                                   "1    1st Fleet        (3,4)          (3,4)         0    Orbiting Alpha"}));
    EXPECT_STREQ(groups[3].heading, "Reports");
    EXPECT_EQ(groups[3].lines,
              (std::vector<std::string>{"- All quiet in the sector.  The fleet holds its station as ordered.",
                                        "- BATTLE REPORT from the sector, as the fleet's commander sends it. / - No losses."}));
    const std::vector<inspector_group> beta = describe_sector(records_in_sector(t, 7, 9));
    ASSERT_EQ(beta.size(), 4u);
    EXPECT_EQ(beta[0].lines, (std::vector<std::string>{"Beta: no owner, max production *"}));
    EXPECT_EQ(beta[1].lines, (std::vector<std::string>{"Fleet 2: Patrol sector, SC=1, to (8,9), 1 year"}));
    EXPECT_TRUE(describe_sector(records_in_sector(t, 8, 9)).empty());
}

// A planet's further columns read with their names, not as a row of bare numbers.
TEST(Inspector, EachColumnOfAPlanetRowWithItsName) {
    turn_bytes b;
    b.files[planet_file] = "(Coordinates)\n 5, 6  Alpha                 #1     137 2687      0    0      0      ?  2687\n";
    const std::vector<inspector_group> groups = describe_sector(records_in_sector(build_turn(b), 5, 6));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].lines,
              (std::vector<std::string>{"Alpha: empire #1, max production 137, year seen 2687, ARs 0, GBs 0, "
                                        "current production 0, stored points ?, year scouted 2687"}));
}

// Turn text in the JSON: quotes and backslashes escaped, code page 437 as UTF-8.
TEST(Inspector, TheJsonOfASectorEscapesTheTurnsText) {
    turn_bytes b;
    // The name padded to its 22 columns.
    b.files[planet_file] = "(Coordinates)\n 5, 6  Re\\aver\"s Nest \x82      #4     120  3127\n";
    const turn_model t = build_turn(b);
    EXPECT_EQ(sector_json(records_in_sector(t, 5, 6)),
              "{\"x\":5,\"y\":6,\"groups\":[{\"heading\":\"Planets\",\"lines\":"
              "[\"Re\\\\aver\\\"s Nest \xc3\xa9: empire #4, max production 120, year seen 3127\"]}],\"notes\":[]}");
    EXPECT_EQ(sector_json(records_in_sector(t, 6, 5)), "{\"x\":6,\"y\":5,\"groups\":[],\"notes\":[]}");
}

// The one line of a window title: the first planet, then what else stands there.
TEST(Inspector, TheLineOfASector) {
    const turn_model t = small_turn();
    EXPECT_EQ(sector_line(records_in_sector(t, 3, 4)), "(3,4) Alpha #1 40 \xc2\xb7 2 fleets \xc2\xb7 1 starbase \xc2\xb7 2 reports");
    EXPECT_EQ(sector_line(records_in_sector(t, 7, 9)), "(7,9) Beta unowned * \xc2\xb7 1 fleet \xc2\xb7 1 starbase \xc2\xb7 1 report");
    EXPECT_EQ(sector_line(records_in_sector(t, 8, 9)), "(8,9)");
    turn_bytes b;
    b.files[planet_file] = "(Coordinates)\n12, 7  Reaver's Nest \x82       ?      ?\n";
    EXPECT_EQ(sector_line(records_in_sector(build_turn(b), 12, 7)), "(12,7) Reaver's Nest \xc3\xa9 ? ?");
}

// The sector's notes, then those of its planets and its fleets, each once: in the
// query, the title line (the first words of the first) and the inspector's JSON.
TEST(SectorQuery, TheNotesOfTheSectorItsPlanetsAndItsFleets) {
    turn_model t = small_turn();
    t.notes.file = parse_notes(
        "fleet 3 the invasion force\n"
        "planet \"alpha minor\" watch it\n"
        "sector 3,4 staging base for the whole campaign\n"
        "empire 1 owns Alpha\n"
        "fleet 2 scouting ahead\n"
        "sector 7,9 \"quoted\" \xc3\xa9\n");
    const sector_records r = records_in_sector(t, 3, 4);
    ASSERT_EQ(r.notes.size(), 3u);
    EXPECT_EQ(r.notes[0]->text, "staging base for the whole campaign");
    EXPECT_EQ(r.notes[1]->text, "watch it");
    EXPECT_EQ(r.notes[2]->text, "the invasion force");
    EXPECT_FALSE(r.empty());
    EXPECT_EQ(sector_line(r), "(3,4) Alpha #1 40 \xc2\xb7 2 fleets \xc2\xb7 1 starbase \xc2\xb7 2 reports "
                              "\xc2\xb7 noted: staging base for the whole\xe2\x80\xa6");
    EXPECT_EQ(sector_json(records_in_sector(t, 7, 9)).substr(sector_json(records_in_sector(t, 7, 9)).find("\"notes\"")),
              "\"notes\":[{\"kind\":\"sector\",\"key\":\"7,9\",\"text\":\"\\\"quoted\\\" \xc3\xa9\"},"
              "{\"kind\":\"fleet\",\"key\":\"2\",\"text\":\"scouting ahead\"}]}");
    // A sector that holds nothing but a note is not empty.
    t.notes.file = parse_notes("sector 20,20 empty space\n");
    EXPECT_FALSE(records_in_sector(t, 20, 20).empty());
    EXPECT_EQ(sector_line(records_in_sector(t, 20, 20)), "(20,20) \xc2\xb7 noted: empty space");
}

TEST(Inspector, FindTakesASectorAFleetNumberOrAPlanetName) {
    const turn_model t = small_turn();
    struct find_case {
        const char* what;
        bool found;
        short x, y;
    } cases[] = {
        {"3,4", true, 3, 4},      {" ( 7 , 9 ) ", true, 7, 9}, {"40,40", true, 40, 40},  // off the map: still a sector
        {"2", true, 7, 9},        {"#3", true, 3, 4},          {"3rd", true, 3, 4},
        {"beta", true, 7, 9},     {"ALPHA MINOR", true, 3, 4}, {"4", false, 0, 0},       // no fleet 4
        {"Gamma", false, 0, 0},   {"3,", false, 0, 0},         {",4", false, 0, 0},
        {"3,4,5", false, 0, 0},   {"", false, 0, 0},           {"  ", false, 0, 0},
        {"2x", false, 0, 0},
    };
    for (const find_case& c : cases) {
        map_cell cell;
        ASSERT_EQ(find_sector(t, c.what, cell), c.found) << '"' << c.what << '"';
        if (!c.found) continue;
        EXPECT_EQ(cell.x, c.x) << c.what;
        EXPECT_EQ(cell.y, c.y) << c.what;
    }
    // A name beyond ASCII as the page sends it, in UTF-8; the file holds code page 437.
    turn_bytes b;
    b.files[planet_file] = "(Coordinates)\n12, 7  Reaver's Nest \x82       ?      ?\n";
    map_cell cell;
    ASSERT_TRUE(find_sector(build_turn(b), "reaver's nest \xc3\xa9", cell));
    EXPECT_EQ(cell.x, 12);
    EXPECT_EQ(cell.y, 7);
    EXPECT_FALSE(find_sector(build_turn(b), "reaver's nest \x82", cell));
}

// The fleet list's range: along an axis the cells between, else the diagonal's
// length truncated.
TEST(Inspector, TheRulersDistanceIsTheRangeSorts) {
    struct distance_case {
        map_cell a, b;
        int distance;
    } cases[] = {
        {{3, 4}, {3, 4}, 0}, {{3, 4}, {3, 9}, 5}, {{10, 4}, {3, 4}, 7}, {{0, 0}, {3, 4}, 5},
        {{1, 1}, {2, 2}, 1}, {{1, 1}, {3, 3}, 2}, {{1, 1}, {45, 45}, 62},
    };
    for (const distance_case& c : cases)
        EXPECT_EQ(sector_distance(c.a, c.b), c.distance)
            << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
}

}  // namespace
}  // namespace vantor::test
