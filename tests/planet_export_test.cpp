// --export planets: the planet rows as the map painter walks them, as CSV.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "data/planet_db.h"
#include "turn/export.h"
#include "support/file_bytes.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

// Thirteen columns. A row that stops early still gets all its separators: Alpha ends with the 12
// under ars, so four empty fields follow it.
const std::string header = "x,y,name,owner,empire,production,mark,year_seen,ars,gbs,curr_prod,stored_points,year_scout\n";

// Rows before the marker line and the lines of a page break give no output. The owner code is
// split: "#12" becomes "#" and 12, N gets empire 0 and "?" gets -1. A production of "*" or "?"
// moves to mark and leaves production empty, and a year of "----" stays as quoted text. The lone 5
// has no y, and neither it nor the row for 9,9 after it is exported.
TEST(PlanetExport, EveryColumnOfEveryKindOfRow) {
    temp_dir dir;
    dir.write("planet.txt",
              "Head\r\n 1, 1  Known\r\n(Coordinates)\r\n"
              " 3, 4  Alpha                 #12    40  1994   12\r\n"
              "12,13  The \"Quote\"           N       *  ----\r\n"
              "More planets on page 2\r\nhead\r\n X,Y\r\n\r\n"
              " 7, 9  Unknown               ?       ?\r\n"
              " 8, 1  Far One               #3    160\r\n"
              "5\r\n"
              " 9, 9  Never read            N      50\r\n");
    const binary_run r = run_binary("--export planets", dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, header +
                         "3,4,\"Alpha\",\"#\",12,40,\"\",1994,12,,,,\n"
                         "12,13,\"The \"\"Quote\"\"\",\"N\",0,,\"*\",\"----\",,,,,\n"
                         "7,9,\"Unknown\",\"?\",-1,,\"?\",,,,,,\n"
                         "8,1,\"Far One\",\"#\",3,160,\"\",,,,,,\n");
}

// With no marker line, or no rows after it, the heading row still comes out alone. "(C)" is enough
// of a marker.
TEST(PlanetExport, EmptyAndCutShortFiles) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"no marker\n 3, 4  Alpha   #1  40\n", ""},
        {"(C)\n", ""},
        // The map draws a row whose file ends right after its owner code.
        {"(C)\n 3, 4  Alpha                 #1     40\n 5, 5  Cut short             N",
         "3,4,\"Alpha\",\"#\",1,40,\"\",,,,,,\n5,5,\"Cut short\",\"N\",0,,\"\",,,,,,\n"},
    };
    for (const auto& [text, rows] : cases) {
        turn_file f = file_of(text);
        std::ostringstream out;
        write_planet_export(out, f, output_format::csv);
        EXPECT_EQ(out.str(), header + rows) << text;
    }
}

// The stop's text goes to stderr: stdout, a .csv file in a script, holds the table alone.
TEST(PlanetExport, WithoutPlanetTxtItStopsAsTheMapPainterDoes) {
    temp_dir dir;
    const binary_run r = run_binary("--export planets", dir.path());
    EXPECT_EQ(r.status, 1);
    // Not even the heading row may be printed when the file is missing.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vantor: there is no planet.txt in the turn directory\n"
                     "Planet.txt not found\nyou need to create a total planet database list.\n");
}

TEST(PlanetExport, TheLargeSampleHasTwoThousandRows) {
    const binary_run r = run_binary("--dir " + source_path("examples/large") + " --export planets");
    ASSERT_EQ(r.status, 0);
    // One heading line and 2000 rows, each ended by one line feed.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2001);
}

}  // namespace
}  // namespace vantor::test
