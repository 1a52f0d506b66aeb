// --export from the turn model: the rows the program's own readers give, in CSV or
// JSON, and the cases where the rows are what the map draws rather than what a
// looser walk of the file would give.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/png_read.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

const std::string planet_header =
    "x,y,name,owner,empire,production,mark,year_seen,ars,gbs,curr_prod,stored_points,year_scout\n";

std::string export_of(const std::string& file, const std::string& bytes, const std::string& args) {
    temp_dir dir;
    dir.write(file, bytes);
    const binary_run r = run_binary(args, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// Each row the map painter draws, as it reads it: the owner code ends what it scans
// of a row and one 80-character read takes the rest of the line.
TEST(PlanetExport, TheRowsTheMapDraws) {
    const std::string long_row = " 3, 4  Alpha                 #1     40" + std::string(73, ' ') + "Tail Ends\n";
    const std::pair<std::string, std::string> cases[] = {
        // an over-long row: its tail is read as the next row start, which keeps the cell
        // before it; the next line's planet is then swallowed by that row's name block
        {"(C)\n" + long_row + " 5, 5  Beta                  N      20\n",
         "3,4,\"Alpha\",\"#\",1,40,\"\",,,,,,\n"
         "3,4,\"ail Ends\n 5, 5  Beta\",\"N\",0,20,\"\",,,,,,\n"},
        // an owner code that ends its line: no production, and the next row stays a row
        {"(C)\n 3, 4  Alpha                 N\n 5, 5  Beta                  #2     30\n",
         "3,4,\"Alpha\",\"N\",0,,\"\",,,,,,\n5,5,\"Beta\",\"#\",2,30,\"\",,,,,,\n"},
        // a sign without digits is no number, and the '*' after it no mark
        {"(C)\n 3, 4  Alpha                 N      -*  1994\n", "3,4,\"Alpha\",\"N\",0,,\"\",\"*\",1994,,,,\n"},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(export_of("planet.txt", text, "--export planets"), planet_header + rows) << text;
}

// A report whose first line is empty keeps its separator.
TEST(ReportExport, AnEmptyFirstLineIsStillALine) {
    EXPECT_EQ(export_of("report.txt", "\n(-2,3)\n\n(1,2)\n\n - \n", "--export reports"),
              "x,y,heading,text\n-2,3,\"\",\"(-2,3)\"\n-2,3,\"(1,2)\",\" |  - \"\n");
}

// JSON: an array of objects with the CSV's columns, absent values null, text as UTF-8
// (a control code as the picture the font draws for it, as the report shows it).
TEST(JsonExport, EveryTableInJson) {
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"planet.txt", "(C)\n 3, 4  \"Quoted\\\"             ?       ?  x\x01\n", "planets",
         "[\n {\"x\": 3, \"y\": 4, \"name\": \"\\\"Quoted\\\\\\\"\", \"owner\": \"?\", \"empire\": -1, "
         "\"production\": null, \"mark\": \"?\", \"year_seen\": \"x\xE2\x98\xBA\", \"ars\": null, \"gbs\": null, "
         "\"curr_prod\": null, \"stored_points\": null, \"year_scout\": null}\n]\n"},
        {"report.txt", "No place (x)\n -b\n\n" + std::string(80, 'x') + "\nFleet in Sector (7,8)\n -seen \xDB\xC4\n\n",
         "reports",
         "[\n {\"x\": null, \"y\": null, \"heading\": \"No place (x)\", \"text\": \" -b\"},\n"
         " {\"x\": 7, \"y\": 8, \"heading\": \"Fleet in Sector (7,8)\", \"text\": \" -seen \xE2\x96\x88\xE2\x94\x80\"}\n]\n"},
        {"planet.txt", "(C)\n", "planets", "[]\n"},
        {"empire.txt", "x\n", "starbases", "[]\n"},
        {"empire.txt", "x\n", "empires", "[]\n"},
        {"empire.txt", "x\n", "fleets", "[]\n"},
    };
    for (const auto& [file, bytes, table, json] : cases)
        EXPECT_EQ(export_of(file, bytes, "--export " + table + " --format json"), json) << table;
}

// CSV and the diff's text are UTF-8 unless --encoding cp437 asks for the files' own bytes;
// JSON is UTF-8 either way.
TEST(ExportEncoding, Utf8UnlessTheRawBytesAreAskedFor) {
    temp_dir dir;
    const std::string name = "Caf\x82 \x90toile" + std::string(11, ' ');  // the 22-character name block
    const std::string row = "(C)\n 3, 4  " + name + "#1     40\n";
    std::filesystem::create_directories(dir.file("old"));
    std::filesystem::create_directories(dir.file("new"));
    dir.write("planet.txt", row);
    dir.write("old/planet.txt", "(C)\n 3, 4  " + name + "#1     41\n");
    dir.write("new/planet.txt", row);
    struct row_case {
        std::string args, expected;  // found in standard output
    };
    const row_case cases[] = {
        {"--export planets", "\"Caf\xC3\xA9 \xC3\x89toile\""},
        {"--export planets --encoding utf-8", "\"Caf\xC3\xA9 \xC3\x89toile\""},
        {"--export planets --encoding cp437", "\"Caf\x82 \x90toile\""},
        {"--export planets --format json --encoding cp437", "\"Caf\xC3\xA9 \xC3\x89toile\""},
        {"diff old new", "Caf\xC3\xA9 \xC3\x89toile: production 41 -> 40"},
        {"diff old new --encoding cp437", "Caf\x82 \x90toile: production 41 -> 40"},
        {"diff old new --format csv", "\"Caf\xC3\xA9 \xC3\x89toile\",\"production\",41,40"},
        {"diff old new --format csv --encoding cp437", "\"Caf\x82 \x90toile\",\"production\",41,40"},
    };
    for (const row_case& c : cases) {
        const binary_run r = run_binary(c.args, dir.path());
        EXPECT_EQ(r.status, 0) << c.args << r.err;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << "\n" << r.out;
    }
    EXPECT_EQ(run_binary("--export planets --encoding latin1", dir.path()).status, 2);
    EXPECT_EQ(run_binary("--encoding cp437", dir.path()).status, 2);
}

TEST(JsonExport, TheDemoStarbases) {
    const binary_run r = run_binary("--dir " + source_path("examples/demo") + " --export starbases --format json");
    EXPECT_EQ(r.out,
              "[\n"
              " {\"x\": 14, \"y\": 9, \"xend\": 14, \"yend\": 9, \"text\": \" 1    1st Fleet        (14,9)         "
              "(14,9)        0    Orbiting Vexhold\"},\n"
              " {\"x\": 18, \"y\": 12, \"xend\": 18, \"yend\": 12, \"text\": \" 2    23rd Fleet       (18,12)        "
              "(18,12)       0    Orbiting Harth Anvil\"},\n"
              " {\"x\": 12, \"y\": 17, \"xend\": 13, \"yend\": 19, \"text\": \" 3    none             (12,17)        "
              "(13,19)       2    Under tow to 13,19\"}\n"
              "]\n");
}

TEST(JsonExport, FormatGoesWithExport) {
    const binary_run r = run_binary("--format json");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--format"), std::string::npos);
    EXPECT_EQ(run_binary("--export planets --format xml").status, 2);
}

}  // namespace
}  // namespace vantor::test

namespace vantor::test {
namespace {

// The map of the over-long row above: the painter's walk is the export's, so the cell
// the export lists twice holds the last row's symbol (a white "*" for its 'N') and the
// cell of the swallowed row holds nothing but its dot.
TEST(PlanetExport, TheMapDrawsTheRowsTheExportLists) {
    temp_dir dir;
    dir.copy_from("tests/fixtures/minimal");
    dir.write("planet.txt", "(C)\n 3, 4  Alpha                 #1     40" + std::string(73, ' ') +
                                "Tail Ends\n 5, 5  Beta                  N      20\n");
    ASSERT_EQ(run_binary("--render map.png", dir.path()).status, 0);
    frame map{};
    ASSERT_TRUE(read_png(dir.file("map.png"), map));
    // The 18-cell tier: the centre of cell (x, y) is (30x + 25, 479 - (22y + 30)).
    const int ax = 30 * 3 + 25, ay = 479 - (22 * 4 + 30);
    EXPECT_EQ(at(map, ax, ay), BLACK);
    EXPECT_EQ(at(map, ax - 2, ay - 2), WHITE) << "the '*' of the row read from the tail";
    for (int y = ay - 4; y <= ay + 4; ++y)
        for (int x = ax - 4; x <= ax + 4; ++x)
            EXPECT_TRUE(at(map, x, y) == BLACK || at(map, x, y) == WHITE) << x << "," << y << ": no empire marker";
    const int bx = 30 * 5 + 25, by = 479 - (22 * 5 + 30);
    EXPECT_EQ(at(map, bx, by), GREEN) << "Beta's cell holds only its dot";
}

}  // namespace
}  // namespace vantor::test
