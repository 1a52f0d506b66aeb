// What stands in one map sector, from the turn model's tables, and the map cell under
// a screen pixel by the stored geometry.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace vantor::test
