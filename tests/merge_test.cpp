// vantor merge: which row of a planet each folder knows is written, what merge.csv
// says of the others, the folders refused, and the merged map against one drawn from
// exactly the rows expected.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/turn_file.h"
#include "support/png_read.h"
#include "support/test_support.h"
#include "turn/merge.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// A row as the game writes it: cell, name, owner, production, year seen, ARs, year scout.
std::string row(int x, int y, const std::string& name, const std::string& owner, const std::string& prod,
                const std::string& seen, int ars = 10) {
    char line[128];
    // The widths fix the columns others rely on: the cell fills 0 to 4, the name 7 to 28, the
    // owner starts at 29. A name over 22 characters would shift everything after it. `seen` is
    // printed twice, as the year seen and as the scout's year, so the two cannot differ in a row
    // made here.
    std::snprintf(line, sizeof line, "%2d,%2d  %-22s%-7s%4s %4s    %3d    4     30      ?  %s", x, y, name.c_str(),
                  owner.c_str(), prod.c_str(), seen.c_str(), ars, seen.c_str());
    return line;
}

// A planet.txt in the game's layout: title lines, the name index (its rows as given),
// the summary line that ends the sizing count, the list by coordinates.
std::string planet_file(const std::string& game, int empire, const std::vector<std::string>& by_name,
                        const std::vector<std::string>& by_cell, bool crlf = true) {
    // Apart from the rows there are nine lines, four before the index and five after it, and tests
    // that expect a line number or a line count depend on that.
    const std::string eol = crlf ? "\r\n" : "\n";
    std::string t = "      " + game + " -- TOTAL PLANET DATABASE" + eol + "   Empire #" + std::to_string(empire) +
                    "     Turn 9     Year 3105" + eol + "Index by planet name" + eol + " X,Y   Planet Name" + eol;
    for (const std::string& r : by_name) t += r + eol;
    // Only the total is real here; the owner counts stay 0 whatever the rows say. The merge does
    // not copy them: 80 unowned planets come out as "no owner 80".
    t += "=====" + eol + " Planets known: " + std::to_string(by_cell.size()) + "   yours 0   others 0   no owner 0   unknown 0" +
         eol + "Listing by coordinates" + eol + "(sorted by X, then by Y)" + eol;
    for (const std::string& r : by_cell) t += r + eol;
    return t + "(End of database, " + std::to_string(by_cell.size()) + " planets)" + eol;
}

// Builds the name index from the same rows, so a test need only give the list by coordinates. That
// list is written in the order given, not sorted, so callers pass rows in cell order.
std::string planet_file(const std::vector<std::string>& rows, int empire = 4, bool crlf = true) {
    std::vector<std::string> by_name = rows;
    // Orders by the name column, then by the cell. The cell is compared as text, which agrees with
    // number order because row() pads each coordinate to two places: " 9" sorts before "10".
    std::sort(by_name.begin(), by_name.end(), [](const std::string& a, const std::string& b) {
        return std::pair(a.substr(7, 22), a.substr(0, 5)) < std::pair(b.substr(7, 22), b.substr(0, 5));
    });
    return planet_file("RIMWARD", empire, by_name, rows, crlf);
}

// Goes through the program's own reader and back to text, so a result can be compared with row()
// strings in every column, the ARs included.
std::vector<std::string> rows_read_back(const std::string& bytes) {
    turn_file file;
    file.open_bytes(bytes);
    std::vector<std::string> rows;
    for (const planet_row& r : read_painted_rows(file)) rows.push_back(planet_row_text(r));
    return rows;
}

// Flattens the ledger to "status source" strings in ledger order, the source being the folder's
// index in the list given to the merge.
std::vector<std::string> statuses(const merge_result& m) {
    std::vector<std::string> s;
    for (const merge_entry& e : m.ledger) s.push_back(e.status + " " + std::to_string(e.source));
    return s;
}

struct merge_case {
    const char* what;
    std::vector<std::string> mine, ally, merged, ledger;  // ledger: "status source" (0 MINE, 1 the ally)
};

// The ledger lists each planet's kept row first and the rows that lost to it right after. Rows are
// compared whole: in the tie only the ARs differ, 10 against 99, which shows whose row was kept.
// In the last case Dune is matched by name, MINE's Unknown is paired with Ember, and Fen is left
// as a new planet. The command test picks that case as cases[5], so a new case belongs after it.
const std::vector<merge_case> cases = {
    {"an ally's newer row wins",
     {row(3, 4, "Aster", "#2", "50", "3100")}, {row(3, 4, "Aster", "#2", "61", "3104")},
     {row(3, 4, "Aster", "#2", "61", "3104")}, {"merged 1", "older 0"}},
    {"a tie keeps MINE's",
     {row(3, 4, "Aster", "#2", "50", "3100", 10)}, {row(3, 4, "Aster", "#2", "50", "3100", 99)},
     {row(3, 4, "Aster", "#2", "50", "3100", 10)}, {"merged 0", "same 1"}},
    {"a planet only the ally knows",
     {row(3, 4, "Aster", "#2", "50", "3100")}, {row(9, 1, "Bramble", "N", "20", "3090")},
     {row(3, 4, "Aster", "#2", "50", "3100"), row(9, 1, "Bramble", "N", "20", "3090")}, {"merged 0", "merged 1"}},
    {"an owner change seen by both in different years: MINE's newer",
     {row(5, 5, "Cobalt", "#7", "40", "3104")}, {row(5, 5, "Cobalt", "#2", "40", "3099")},
     {row(5, 5, "Cobalt", "#7", "40", "3104")}, {"merged 0", "older 1"}},
    {"the same year seen, another owner: a conflict, MINE's kept",
     {row(5, 5, "Cobalt", "#7", "40", "3101")}, {row(5, 5, "Cobalt", "N", "40", "3101")},
     {row(5, 5, "Cobalt", "#7", "40", "3101")}, {"merged 0", "conflict 1"}},
    {"several planets in one cell; the ally names MINE's Unknown",
     {row(6, 6, "Dune", "N", "30", "3090"), row(6, 6, "Unknown", "?", "?", "----")},
     {row(6, 6, "Ember", "#3", "70", "3102"), row(6, 6, "Dune", "N", "30", "3101"), row(6, 6, "Fen", "N", "9", "3101")},
     {row(6, 6, "Dune", "N", "30", "3101"), row(6, 6, "Ember", "#3", "70", "3102"), row(6, 6, "Fen", "N", "9", "3101")},
     {"merged 1", "older 0", "merged 1", "older 0", "merged 1"}},
};

TEST(Merge, CasesReadBackByTheProgramsReader) {
    for (const merge_case& c : cases) {
        const merge_result m = merge_planet_files({{"mine", planet_file(c.mine)}, {"ally", planet_file(c.ally, 5)}}, 4);
        EXPECT_EQ(rows_read_back(m.planet_txt), c.merged) << c.what;
        EXPECT_EQ(statuses(m), c.ledger) << c.what;
        EXPECT_TRUE(m.problems.empty()) << c.what;
    }
}

TEST(Merge, LineEndsAreMinesWhateverTheAllysAre) {
    // The two files have opposite line ends in both runs, so a result that copied the ally's ends,
    // or mixed them, fails one of the counts below.
    for (const bool crlf : {true, false}) {
        const std::string mine = planet_file({row(3, 4, "Aster", "#2", "50", "3100")}, 4, crlf);
        const std::string ally = planet_file({row(1, 2, "Birch", "N", "5", "3100")}, 5, !crlf);
        const merge_result m = merge_planet_files({{"mine", mine}, {"ally", ally}}, 4);
        EXPECT_EQ(rows_read_back(m.planet_txt),
                  (std::vector<std::string>{row(1, 2, "Birch", "N", "5", "3100"), row(3, 4, "Aster", "#2", "50", "3100")}));
        const auto lines = std::count(m.planet_txt.begin(), m.planet_txt.end(), '\n');
        // Nine fixed lines, two index rows and two rows by coordinates.
        EXPECT_EQ(lines, 13);
        EXPECT_EQ(std::count(m.planet_txt.begin(), m.planet_txt.end(), '\r'), crlf ? lines : 0);
    }
}

TEST(Merge, ACutAllyFileGivesItsWholeRowsAndSaysTheCut) {
    const std::string ally = planet_file({row(1, 2, "Birch", "N", "5", "3100"), row(2, 2, "Cedar", "#5", "7", "3100")}, 5);
    const std::string cut = ally.substr(0, ally.rfind("Cedar") + 20);  // mid-row: owner, no years
    const merge_result m = merge_planet_files({{"mine", planet_file({row(3, 4, "Aster", "#2", "50", "3100")})}, {"ally", cut}}, 4);
    EXPECT_EQ(rows_read_back(m.planet_txt), (std::vector<std::string>{row(1, 2, "Birch", "N", "5", "3100"), row(3, 4, "Aster", "#2", "50", "3100")}));
    // The cut row still has its ledger entry, after the planets that were merged.
    EXPECT_EQ(statuses(m), (std::vector<std::string>{"merged 1", "merged 0", "cut 1"}));
    ASSERT_EQ(m.problems.size(), 1u);
    EXPECT_EQ(m.problems[0], "ally/planet.txt ends in the middle of a row at line 12: its whole rows only are merged");

    // A whole last row without a line end is no cut.
    const std::string whole = ally.substr(0, ally.rfind("\r\n("));
    // The last line that opens with a parenthesis is the end-of-database line, so this stops right
    // after Cedar's row. All three planets are read, and the missing closing line is no problem
    // either.
    const merge_result w = merge_planet_files({{"mine", planet_file({row(3, 4, "Aster", "#2", "50", "3100")})}, {"ally", whole}}, 4);
    EXPECT_EQ(rows_read_back(w.planet_txt).size(), 3u);
    EXPECT_TRUE(w.problems.empty());
}

// The whole index would size the map one tier up (80 names: count 79); the merged map
// keeps the largest tier of its inputs and lists the names past that count after the
// line that ends it.
TEST(Merge, TheMapKeepsTheSizeOfTheGame) {
    std::vector<std::string> mine, ally;
    // The y ranges are 1 to 3 for MINE and 10 to 12 for the ally, so no cell is shared and all 80
    // planets are separate.
    for (int i = 0; i < 40; ++i) {
        mine.push_back(row(1 + i % 18, 1 + i / 18, "M" + std::to_string(100 + i), "N", "5", "3100"));
        ally.push_back(row(1 + i % 18, 10 + i / 18, "A" + std::to_string(100 + i), "N", "5", "3100"));
    }
    const merge_result m = merge_planet_files({{"mine", planet_file(mine)}, {"ally", planet_file(ally, 5)}}, 4);
    turn_file file;
    file.open_bytes(m.planet_txt);
    EXPECT_EQ(map_geometry_of(file).n, 18);
    EXPECT_EQ(rows_read_back(m.planet_txt).size(), 80u);
    // In name order the ally's 40 names come first, then M100 to M104. Those 45 names stay above
    // the summary line, as many as keep the map in its tier, and M105 at cell 6,1 is the first one
    // below it.
    EXPECT_NE(m.planet_txt.find(" Planets known: 80   yours 0   others 0   no owner 80   unknown 0\r\n" + row(6, 1, "M105", "N", "5", "3100")),
              std::string::npos);
}

// ---- the command

void write_folder(const std::string& dir, const std::string& planets, bool with_colors = true) {
    // empire.txt and report.txt carry the folder's own path, so their bytes tell which folder a
    // copy came from. colors.cfg is the same everywhere and can be left out. Each temporary stream
    // closes at the end of its statement, so the files are complete before a command runs.
    fs::create_directories(dir);
    std::ofstream(dir + "/planet.txt", std::ios::binary) << planets;
    std::ofstream(dir + "/empire.txt", std::ios::binary) << "EMPIRE LISTING of " << dir << "\r\n";
    std::ofstream(dir + "/report.txt", std::ios::binary) << "Reports of " << dir << "\r\n";
    if (with_colors) std::ofstream(dir + "/colors.cfg", std::ios::binary) << read_file(source_path("examples/demo/colors.cfg"));
}

TEST(MergeCommand, WritesMinesFilesTheMergedMapAndTheLedger) {
    temp_dir dir;
    const merge_case& c = cases[5];
    write_folder(dir.file("mine"), planet_file(c.mine));
    // The ally has no colors.cfg, and the merge must still go through.
    write_folder(dir.file("ally"), planet_file(c.ally, 5), false);
    write_folder(dir.file("expected"), planet_file(c.merged));
    const binary_run r = run_binary("merge mine ally -o out", dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "out: 3 planets from 2 turn folders, 0 conflicts (merge.csv)\n");
    for (const char* name : {"empire.txt", "report.txt", "colors.cfg"})
        EXPECT_EQ(read_file(dir.file("out/") + name), read_file(dir.file("mine/") + name)) << name;
    // Texts are quoted and numbers are bare; the unknown years, "----" in planet.txt, become empty
    // fields. kept_from is filled only on a row that lost, with the folder whose row was kept
    // instead.
    EXPECT_EQ(read_file(dir.file("out/merge.csv")),
              "status,x,y,name,owner,production,year_seen,year_scout,folder,empire,kept_from,line\n"
              "\"merged\",6,6,\"Dune\",\"N\",\"30\",3101,3101,\"ally\",5,,\n"
              "\"older\",6,6,\"Dune\",\"N\",\"30\",3090,3090,\"mine\",4,\"ally\",\n"
              "\"merged\",6,6,\"Ember\",\"#3\",\"70\",3102,3102,\"ally\",5,,\n"
              "\"older\",6,6,\"Unknown\",\"?\",\"?\",,,\"mine\",4,\"ally\",\n"
              "\"merged\",6,6,\"Fen\",\"N\",\"9\",3101,3101,\"ally\",5,,\n");
    // The ledger reads back: the rows written, each from its folder.
    std::vector<std::string> problems;
    // Only "merged" lines come back, so three of the five.
    const std::vector<merged_row> rows = read_merged_rows(read_file(dir.file("out/merge.csv")), problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].name, "Ember");
    EXPECT_EQ(rows[1].folder, "ally");
    EXPECT_EQ(rows[1].empire, 5);
    EXPECT_EQ(rows[1].seen, 3102);
    // The expected folder holds a planet.txt built straight from the case's rows, so equal
    // pictures mean the merged file draws as if it had been written that way.
    ASSERT_EQ(run_binary("--dir out --render merged.png", dir.path()).status, 0);
    ASSERT_EQ(run_binary("--dir expected --render expected.png", dir.path()).status, 0);
    frame merged{};
    // Two equal files that are not pictures would pass the comparison below, so one of them has to
    // decode first.
    ASSERT_TRUE(read_png(dir.file("merged.png"), merged));
    EXPECT_TRUE(read_file(dir.file("merged.png")) == read_file(dir.file("expected.png")));
}

// The report reads a ledger as untrusted text: whole lines of every column only.
TEST(MergeLedger, OnlyWholeLinesWhoseValuesReadCount) {
    const std::string header = "status,x,y,name,owner,production,year_seen,year_scout,folder,empire,kept_from,line\n";
    const struct {
        std::string line;
        const char* problem;  // "" when read (or passed over, for a line that is not "merged")
        std::size_t rows;
    } cases[] = {
        {"\"merged\",6,6,\"Dune, the \"\"Dry\"\"\",\"N\",\"30\",3101,,\"ally\",5,,\r\n", "", 1},
        {"\"older\",6,6,\"Dune\",\"N\",\"30\",3090,3090,\"mine\",4,\"ally\",\n", "", 0},
        {"\"merged\",6,6,\"Dune,\"N\",\"30\",3101,3101,\"ally\",5,,\n", "line 2: not a line of CSV (left out)", 0},
        {"\"merged\",6,6,\"Dune\"x,\"N\",\"30\",3101,3101,\"ally\",5,,\n", "line 2: not a line of CSV (left out)", 0},
        {"\"merged\",0,6,\"Dune\",\"N\",\"30\",3101,3101,\"ally\",5,,\n",
         "line 2: a cell, empire or year that does not read (left out)", 0},
        {"\"merged\",6,6,\"Dune\",\"N\",\"30\",3101,3101,\"ally\",99999,,\n",
         "line 2: a cell, empire or year that does not read (left out)", 0},
        {"\"merged\",6,6,\"Dune\",\"N\",\"30\",3101,3101,\"ally\",5,,,\n", "line 2: not the header's 12 columns (left out)", 0},
        {"\"merged\",6,6,\"Dune\",\"N\",\"30\",3101,3101,\"ally\",5,,", "line 2: cut before its end (left out)", 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const std::vector<merged_row> rows = read_merged_rows(header + c.line, problems);
        EXPECT_EQ(rows.size(), c.rows) << c.line;
        EXPECT_EQ(problems.empty() ? "" : problems[0], c.problem) << c.line;
    }
    // The loop checks only how many rows are read; the first line is read again for its values,
    // with the doubled quotes made single.
    std::vector<std::string> problems;
    const std::vector<merged_row> rows = read_merged_rows(header + cases[0].line, problems);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Dune, the \"Dry\"");
    EXPECT_EQ(rows[0].seen, 3101);
    // Without a status column nothing is read, although the line below is good. The reader adds to
    // the list it is given, so the new problem is the last.
    EXPECT_TRUE(read_merged_rows("x,y,name\n" + cases[0].line, problems).empty());
    EXPECT_EQ(problems.back(), "line 1: no column status: not a merge ledger");
}

TEST(MergeCommand, RefusesWithStatusTwoNamingTheFolders) {
    temp_dir dir;
    write_folder(dir.file("mine"), planet_file({row(3, 4, "Aster", "#2", "50", "3100")}));
    // The name index is empty here and the planet stands only in the list by coordinates.
    write_folder(dir.file("ally"), planet_file("RIMWARD", 5, {}, {row(1, 2, "Birch", "N", "5", "3100")}));
    write_folder(dir.file("other"), planet_file("CORVANE REACH", 5, {}, {row(1, 2, "Birch", "N", "5", "3100")}));
    fs::create_directories(dir.file("empty"));
    // "./ally/" and "ally/sub" show that OUT is compared as a place on the disk, not as the text
    // typed. With a single folder only the command's name is looked for in the message.
    const struct {
        std::string args, said;
    } refusals[] = {
        {"merge mine other -o out", "turns of different games: 'mine' is RIMWARD, 'other' is CORVANE REACH"},
        {"merge mine ally -o mine", "OUT 'mine' is the input 'mine'"},
        {"merge mine ally -o ./ally/", "OUT './ally/' is the input 'ally'"},
        {"merge mine ally -o ally/sub", "OUT 'ally/sub' is inside the input 'ally'"},
        {"merge mine empty -o out", "'empty' is not a turn folder"},
        {"merge mine -o out", "vantor merge"},
    };
    for (const auto& c : refusals) {
        const binary_run r = run_binary(c.args, dir.path());
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.args << ": " << r.err;
        // A refusal has to come before anything is written, so OUT must not exist. The folder
        // inside the ally has another name and is checked after the loop.
        EXPECT_FALSE(fs::exists(dir.file("out"))) << c.args;
    }
    EXPECT_FALSE(fs::exists(dir.file("ally/sub")));
}

TEST(MergeCommand, AFailedWriteIsStatusOne) {
    temp_dir dir;
    write_folder(dir.file("mine"), planet_file({row(3, 4, "Aster", "#2", "50", "3100")}));
    write_folder(dir.file("ally"), planet_file({row(1, 2, "Birch", "N", "5", "3100")}, 5));
    std::ofstream(dir.file("file")) << "a file, not a folder";
    // OUT would lie under a plain file, so it cannot be created. The arguments themselves are
    // good, which is why the status is 1 and not the 2 of a refusal.
    const binary_run r = run_binary("merge mine ally -o file/out", dir.path());
    EXPECT_EQ(r.status, 1);
    // rfind from position 0 tests that the message starts this way; the reason after the colon is
    // left open.
    EXPECT_EQ(r.err.rfind("vantor: cannot write file/out: ", 0), 0u) << r.err;
}

// The two players' turns of the large sample: every planet either knows, every row of
// both files accounted for in merge.csv, the map the size of the game's.
TEST(MergeCommand, TheLargeSampleAndItsAlly) {
    temp_dir dir;
    const binary_run r = run_binary("merge '" + source_path("examples/large") + "' '" + source_path("examples/large-ally") + "' -o out", dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string csv = read_file(dir.file("out/merge.csv"));
    auto count = [&](const std::string& status) {
        int n = 0;
        // The newline before the quote ties the match to the first column, so a planet or folder
        // with such a name is not counted. The first entry is found too, since the header's
        // newline precedes it.
        for (std::size_t at = csv.find("\n\"" + status + "\""); at != std::string::npos; at = csv.find("\n\"" + status + "\"", at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("merged"), 2055);  // 2,000 + 40 in free cells + 15 second planets of a cell
    // Each input row has exactly one entry, 3,724 in all. Of the ally's 1,724 rows, 55 are new
    // planets; the other 1,669 meet one of MINE's, and one row of each such pair is not kept:
    // 2,055 + 1,669 = 3,724.
    EXPECT_EQ(count("merged") + count("older") + count("same") + count("conflict"), 2000 + 1724);
    EXPECT_EQ(count("conflict"), 3);
    turn_file file;
    file.open_bytes(read_file(dir.file("out/planet.txt")));
    EXPECT_EQ(map_geometry_of(file).n, 45);
}

}  // namespace
}  // namespace vantor::test
