// What the window's title says beside the screen: the turn off the map, and over a
// sector the planet "Info on a planet" would pick when it is another cell's.
#include <gtest/gtest.h>

#include <string>

#include "app/describe_pointer.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

TEST(WindowTitle, OffTheMapItNamesTheTurn) {
    EXPECT_EQ(turn_line(load_turn(source_path("examples/large"))), "Kestrel Throne, Turn 57, Year 2688");
    turn_bytes unnamed;  // no other-empires table to name the empire
    unnamed.files[empire_file] = "*  Kestrel Throne (#7)     Turn 57     Year 2688  *\n";
    EXPECT_EQ(turn_line(build_turn(unnamed)), "Empire 7, Turn 57, Year 2688");
    turn_bytes year_only;
    year_only.files[report_file] = "Reports for Year 2688\n";
    EXPECT_EQ(turn_line(build_turn(year_only)), "Year 2688");
    EXPECT_EQ(turn_line(build_turn(turn_bytes{})), "");
}

// The 18-cell tier: the grid point of (1,1) at (55, 427), 30 by 22 pixels a cell.
TEST(WindowTitle, OverASectorItNamesThePlanetAClickPicks) {
    const map_geometry tier18{30, 22, 18, 25, 30};
    turn_bytes b;
    b.files[planet_file] = "(Coordinates)\n"
                           " 1, 1  Umbin                 #5     40\n"
                           " 1, 1  Umbin Minor           ?      ?\n"
                           " 3, 1  Far                   N      *\n";
    const turn_model t = build_turn(b);
    EXPECT_EQ(sector_title(t, tier18, 55, 427, {1, 1}), "(1,1) Umbin #5 40");
    EXPECT_EQ(sector_title(t, tier18, 71, 427, {2, 1}), "(2,1) \xc2\xb7 Info on a planet picks (1,1) Umbin #5 40");
    EXPECT_EQ(sector_title(t, tier18, 99, 427, {2, 1}), "(2,1) \xc2\xb7 Info on a planet picks (3,1) Far unowned *");
    EXPECT_EQ(sector_title(build_turn(turn_bytes{}), tier18, 85, 427, {2, 1}), "(2,1)");
}

}  // namespace
}  // namespace vantor::test
