// vantor diff on the command line: its folders and options, its statuses, the
// history folder, and --render with the change layer over the new turn's map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>
#include <string>

#include "app/change_layer.h"
#include "data/colors.h"
#include "data/turn_file.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"
#include "support/turn_fixture.h"

namespace vantor::test {
namespace {

std::string quoted(const std::string& path) { return "'" + path + "'"; }

TEST(DiffCommand, BadFoldersAndOptionsEndWithStatusTwo) {
    temp_dir dir;
    write_turn(base_turn(), dir.path() + "/a");
    std::filesystem::create_directories(dir.path() + "/empty");
    const std::string a = quoted(dir.path() + "/a");
    for (const std::string& args : {std::string("diff"), "diff " + a + " /no/such/folder", "diff " + a + " " + quoted(dir.path() + "/empty"),
                                    "diff " + a + " " + a + " " + a, "diff " + a + " " + a + " --format xml",
                                    "diff " + a + " " + a + " --last", "diff " + a,  // one turn folder: no history
                                    "diff " + quoted(dir.path()) + " --render x.png"}) {
        const binary_run r = run_binary(args, dir.path());
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_NE(r.err.find("vantor diff"), std::string::npos) << args;
    }
}

TEST(DiffCommand, StatusZeroWithOrWithoutChanges) {
    temp_dir dir;
    turn_fixture b = base_turn();
    b.planets[1].owner = "#4";
    write_turn(base_turn(), dir.path() + "/a");
    write_turn(b, dir.path() + "/b");
    const binary_run same = run_binary("diff a a", dir.path());
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "No changes.\n");
    const binary_run changed = run_binary("diff a b --format csv", dir.path());
    EXPECT_EQ(changed.status, 0);
    EXPECT_EQ(changed.out,
              "kind,key,name,field,old,new,x,y,note\n\"planet_won\",\"5,6\",\"Rival\",\"owner\",\"#2\",\"#4\",5,6,\n");
}

TEST(DiffCommand, AFileInOneFolderOnlyIsSaidAndLeftOut) {
    temp_dir dir;
    write_turn(base_turn(), dir.path() + "/a");
    turn_fixture b = base_turn();
    b.reports.clear();
    write_turn(b, dir.path() + "/b");
    std::filesystem::remove(dir.path() + "/b/report.txt");
    const binary_run r = run_binary("diff a b", dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "No changes.\n");
    EXPECT_NE(r.err.find("report.txt"), std::string::npos);
    EXPECT_NE(r.err.find("reports are not compared"), std::string::npos);
}

TEST(DiffCommand, HistoryEachTurnAgainstTheOneBefore) {
    temp_dir dir;
    turn_fixture t1 = base_turn(), t2 = base_turn(), t3 = base_turn();
    t1.year = 3011, t2.year = 3012, t3.year = 3013;
    t2.planets[1].owner = "#4";
    t3.planets[1].owner = "#4";
    t3.fleets[1].x = 6;
    // names in the other order than the years: the years decide
    write_turn(t1, dir.path() + "/turns/c");
    write_turn(t2, dir.path() + "/turns/b");
    write_turn(t3, dir.path() + "/turns/a");
    const binary_run all = run_binary("diff turns", dir.path());
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.out,
              "== turns/c -> turns/b\nPlanets won:\n  (5,6)     Rival: won from #2\n\n"
              "== turns/b -> turns/a\nFleets moved:\n  (6,6)     2nd Fleet: moved from (5,6) to (6,6)\n\n");
    const binary_run last = run_binary("diff turns --last --format csv", dir.path());
    EXPECT_EQ(last.out,
              "kind,key,name,field,old,new,x,y,note,old_folder,old_year,old_turn,new_folder,new_year,new_turn\n"
              "\"fleet_moved\",\"2\",\"2nd Fleet\",\"cell\",\"5,6\",\"6,6\",6,6,,\"turns/b\",3012,7,\"turns/a\",3013,7\n");
    // `vantor HISTORY` opens the newest turn: its map is the one --render draws
    ASSERT_EQ(run_binary("turns --render history.png", dir.path()).status, 0);
    ASSERT_EQ(run_binary("turns/a --render newest.png", dir.path()).status, 0);
    EXPECT_EQ(read_file(dir.file("history.png")), read_file(dir.file("newest.png")));
}

// JSON over a history: one array holding the changes of every pair of turns, each
// with its two turns; no change at all is an empty array.
TEST(DiffCommand, HistoryInJsonIsOneArray) {
    temp_dir dir;
    turn_fixture t1 = base_turn(), t2 = base_turn(), t3 = base_turn();
    t1.year = 3011, t2.year = 3012, t3.year = 3013;
    t2.planets[1].owner = "#4";
    t3.planets[1].owner = "#4";
    t3.fleets[1].x = 6;
    write_turn(t1, dir.path() + "/turns/t1");
    write_turn(t2, dir.path() + "/turns/t2");
    write_turn(t3, dir.path() + "/turns/t3");
    const binary_run all = run_binary("diff turns --format json", dir.path());
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.out,
              "[\n {\"kind\": \"planet_won\", \"key\": \"5,6\", \"name\": \"Rival\", \"field\": \"owner\", "
              "\"old\": \"#2\", \"new\": \"#4\", \"x\": 5, \"y\": 6, \"note\": null, \"old_folder\": \"turns/t1\", \"old_year\": 3011, "
              "\"old_turn\": 7, \"new_folder\": \"turns/t2\", \"new_year\": 3012, \"new_turn\": 7},\n"
              " {\"kind\": \"fleet_moved\", \"key\": \"2\", \"name\": \"2nd Fleet\", \"field\": \"cell\", "
              "\"old\": \"5,6\", \"new\": \"6,6\", \"x\": 6, \"y\": 6, \"note\": null, \"old_folder\": \"turns/t2\", \"old_year\": 3012, "
              "\"old_turn\": 7, \"new_folder\": \"turns/t3\", \"new_year\": 3013, \"new_turn\": 7}\n]\n");
    write_turn(t1, dir.path() + "/same/t1");
    write_turn(t1, dir.path() + "/same/t2");
    const binary_run none = run_binary("diff same --format json", dir.path());
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "[]\n");
}

// A turn folder named like the command is still a turn folder with --dir or ./
// A sample turn copied into a folder, each of its files with these words replaced.
void copy_sample(const std::string& sample, const std::string& folder,
                 const std::vector<std::pair<std::string, std::string>>& edits = {}) {
    std::filesystem::create_directories(folder);
    for (const char* name : {"empire.txt", "planet.txt", "report.txt", "colors.cfg"}) {
        std::string bytes = read_file(source_path("examples/" + sample + "/" + name));
        for (const auto& [from, to] : edits)
            for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
                bytes.replace(at, from.size(), to);
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    }
}

// Turns of one game and empire are compared; others are refused unless --any, and a
// history that mixes them is refused as a whole.
TEST(DiffCommand, OnlyTurnsOfOneGameAndEmpire) {
    temp_dir dir;
    copy_sample("demo", dir.file("demo"));
    copy_sample("demo", dir.file("other-game"), {{"CORVANE REACH", "BRIGHT SHOAL"}, {"Corvane Reach", "Bright Shoal"}});
    copy_sample("demo", dir.file("other-empire"), {{"(#4)", "(#5)"}, {"empire #4", "empire #5"}});
    copy_sample("demo", dir.file("older"), {{"Year 3127", "Year 3126"}, {"Turn 31", "Turn 30"}});
    copy_sample("demo", dir.file("one/3127"));
    copy_sample("demo", dir.file("mixed/1"));
    copy_sample("large", dir.file("mixed/2"));
    struct row {
        std::string args;
        int status;
        std::string err;  // the whole of stderr
    };
    const row rows[] = {
        {"diff demo other-game", 2,
         "vantor diff: demo is Corvane Reach, empire 4; other-game is Bright Shoal, empire 4 "
         "(--any compares them all the same)\n"},
        {"diff demo other-empire", 2,
         "vantor diff: demo is Corvane Reach, empire 4; other-empire is Corvane Reach, empire 5 "
         "(--any compares them all the same)\n"},
        {"diff demo other-game --any", 0, ""},
        {"diff demo older", 0,
         "vantor diff: older (year 3126, turn 30) is older than demo (year 3127, turn 31): compared all the same\n"},
        {"diff one", 0, "vantor diff: only one turn in one: nothing to compare\n"},
        {"diff mixed", 2,
         "vantor diff: mixed mixes the turns of more than one game or empire: mixed/2 is Hollowmere Expanse, empire 7; "
         "mixed/1 is Corvane Reach, empire 4 (--any compares them all the same)\n"},
        {"report older --previous demo -o older.html", 0,
         "vantor report: older (year 3126, turn 30) is older than demo (year 3127, turn 31): compared all the same\n"},
        {"report demo --previous other-empire -o -", 2,
         "vantor report: other-empire is Corvane Reach, empire 5; demo is Corvane Reach, empire 4 "
         "(--any compares them all the same)\n"},
    };
    for (const row& r : rows) {
        const binary_run run = run_binary(r.args, dir.path());
        EXPECT_EQ(run.status, r.status) << r.args;
        EXPECT_EQ(run.err, r.err) << r.args;
        if (r.status == 2) EXPECT_EQ(run.out, "") << r.args;
    }
    EXPECT_EQ(run_binary("diff demo older", dir.path()).out, "No changes.\n");
    EXPECT_EQ(run_binary("diff one --format csv", dir.path()).out,
              "kind,key,name,field,old,new,x,y,note,old_folder,old_year,old_turn,new_folder,new_year,new_turn\n");
}

TEST(DiffCommand, AFolderNamedDiff) {
    temp_dir dir;
    write_turn(base_turn(), dir.path() + "/diff");
    ASSERT_EQ(run_binary("--dir diff --render a.png", dir.path()).status, 0);
    ASSERT_EQ(run_binary("./diff --render b.png", dir.path()).status, 0);
    EXPECT_EQ(read_file(dir.file("a.png")), read_file(dir.file("b.png")));
}

// The table a turn folder's colors.cfg loads.
void colors_in(const std::string& folder, color_pairs& colors) {
    turn_file file;
    file.open_bytes(read_file(folder + "/colors.cfg"));
    read_colors(file, colors, 0, stored_pair_count - 1);
}

// The new map exactly as --render draws it, and the marks of the change layer over it,
// each on a black keyline, with the legend over the menu bar's rows.
TEST(DiffCommand, RenderDrawsTheChangeLayerOverACopyOfTheMap) {
    temp_dir dir;
    turn_fixture b = base_turn();
    b.planets[1].owner = "#4";  // won at (5,6): a triangle pointing up
    b.fleets[1].x = 6;          // the 2nd Fleet moved (5,6) -> (6,6): an arrow
    write_turn(base_turn(), dir.path() + "/a");
    write_turn(b, dir.path() + "/b");
    ASSERT_EQ(run_binary("diff a b --render changes.png", dir.path()).status, 0);
    ASSERT_EQ(run_binary("b --render plain.png", dir.path()).status, 0);
    frame changes{}, plain{};
    ASSERT_TRUE(read_png(dir.file("changes.png"), changes));
    ASSERT_TRUE(read_png(dir.file("plain.png"), plain));
    color_pairs colors{};
    colors_in(dir.path() + "/b", colors);
    const change_mark_colors mark = mark_colors_for(colors);
    // The 18-cell tier: the centre of cell (x, y) is (30x + 25, 479 - (22y + 30)).
    const int px = 30 * 5 + 25, py = 479 - (22 * 6 + 30);
    EXPECT_EQ(at(changes, px, py - 5), mark.gain);      // the triangle's apex
    EXPECT_EQ(at(changes, px + 5, py + 4), mark.gain);  // a corner of its base
    EXPECT_EQ(at(changes, px, py - 6), BLACK);          // the keyline above the apex
    EXPECT_EQ(at(changes, px + 6, py + 4), BLACK);
    const int qx = 30 * 6 + 25;
    EXPECT_EQ(at(changes, (px + qx) / 2, py), mark.other);  // the arrow's shaft between the two cells
    EXPECT_EQ(at(changes, qx - 4, py - 4), mark.other);     // a stroke of its head
    // Every pixel below the legend that the layer does not mark is the plain map's.
    for (int y = legend_rows; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x)
            if (at(changes, x, y) != at(plain, x, y)) {
                const int c = at(changes, x, y);
                ASSERT_TRUE(c == mark.gain || c == mark.other || c == BLACK) << x << "," << y;
            }
    // The legend: group names in white, the marks' names in light grey, each after its
    // mark, on black.
    EXPECT_TRUE(expect_text(changes, 2, legend_text_y[0], "Planet", WHITE, BLACK));
    EXPECT_EQ(at(changes, 62, 1), mark.gain);  // the apex of the first mark: "won"
    EXPECT_TRUE(expect_text(changes, 70, legend_text_y[0], "won", LIGHTGRAY, BLACK));
    EXPECT_TRUE(expect_text(changes, 2, legend_text_y[1], "Fleet", WHITE, BLACK));
    EXPECT_EQ(at(changes, 54, 19), mark.gain);  // the middle of the plus: "new"
    EXPECT_TRUE(expect_text(changes, 62, legend_text_y[1], "new", LIGHTGRAY, BLACK));
    for (int x = 0; x < screen_width; ++x) EXPECT_EQ(at(changes, x, 0), BLACK) << x;
}

}  // namespace
}  // namespace vantor::test
