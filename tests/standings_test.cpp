// vantor standings: every empire's figures year by year from the other-empires table
// and the profile of each turn, with the year before taken from the parentheses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/test_support.h"
#include "support/turn_fixture.h"
#include "turn/standings.h"

namespace vantor::test {
namespace {

// An empire line of the table: "Name  planets (last)  production (last)  fleets  met:S".
std::string empire(const std::string& name, int planets, int planets_before, int production, int production_before,
                   int fleets, int met, char status) {
    // The widths in the format are minimums: with every value inside its width the line is 22 + 44
    // = 66 characters, well within the 96 bytes. A name over 22 characters pushes the later
    // columns right, and snprintf cuts whatever passes 95 characters.
    char line[96];
    std::snprintf(line, sizeof line, "%-22s %4d (%3d)   %5d (%5d)   %4d    %4d:%c", name.c_str(), planets,
                  planets_before, production, production_before, fleets, met, status);
    return line;
}

// Only the year varies; the figures are the same for every year asked for, so a test that needs
// two turns to differ changes rows itself. The order of the rows matters: the tests index them,
// with Orlan at 0 and the own empire last at 3.
turn_fixture turn_of_year(int year) {
    turn_fixture t = base_turn();
    t.year = year;
    t.empires = {empire("Orlan Hegemony", 21, 19, 1688, 1590, 31, 3001, 'E'),
                 empire("Tessary Combine", 15, 15, 1204, 1170, 18, 3002, 'N'),
                 empire("Kethri Swarm", 17, 16, 1310, 1262, 27, 3003, 'A'),
                 empire("Test Empire", 61, 58, 4908, 4697, 500, 2990, ' ')};
    // The planets, production and fleets here agree with the Test Empire row above, so a test can
    // drop that row and still expect the same figures. The technology and rank lines carry no
    // parentheses and so state nothing for the year before.
    t.profile = {"Planets owned ..........    61 (58)     Total production ...  4908 (4697)",
                 "Points stored .......... 27136 (25834)  Tax rate ...........   55% (50%)",
                 "Fleets .................   500 (499)    Starbases ..........    24 (23)",
                 "Technology:  weapons level 11,  drives level 9,  shields level 10",
                 "Score ................. 18842 (17960)     Rank 2nd of 23 empires"};
    return t;
}

// A profile is one run of optional values: those of profile_figures first, then those of
// this_year_figures, hence the offset in the second loop. An unknown field adds a failure of its
// own, because the nullopt returned for it would otherwise satisfy a check that expects the figure
// to be absent.
std::optional<long> figure(const empire_standing& e, const char* field) {
    for (std::size_t k = 0; k < profile_figures.size(); ++k)
        if (std::string(profile_figures[k].field) == field) return e.profile.at(k);
    for (std::size_t k = 0; k < this_year_figures.size(); ++k)
        if (std::string(this_year_figures[k]) == field) return e.profile.at(profile_figures.size() + k);
    ADD_FAILURE() << field;
    return std::nullopt;
}

TEST(Standings, ATurnGivesItsYearAndTheYearBeforeFromItsLines) {
    // One turn yields two years, its own first and the one in parentheses second. The sizes are
    // asserted before any element is used, since a failed ASSERT leaves the test while an EXPECT
    // would go on to index past the end.
    const std::vector<standing_year> years = standings_of_turn(model_of(turn_of_year(3005)));
    ASSERT_EQ(years.size(), 2u);
    const standing_year& now = years[0];
    const standing_year& before = years[1];
    EXPECT_EQ(now.year, 3005);
    EXPECT_FALSE(now.from_last_year);
    EXPECT_EQ(before.year, 3004);
    EXPECT_TRUE(before.from_last_year);
    ASSERT_EQ(now.empires.size(), 4u);
    ASSERT_EQ(before.empires.size(), 4u);
    const empire_standing& orlan = now.empires[0];
    EXPECT_EQ(orlan.number, 1);
    EXPECT_EQ(orlan.name, "Orlan Hegemony");
    EXPECT_EQ(orlan.status, 'E');
    EXPECT_EQ(orlan.planets, 21);
    EXPECT_EQ(orlan.production, 1688);
    EXPECT_EQ(orlan.fleets, 31);
    EXPECT_EQ(orlan.met, 3001);
    EXPECT_FALSE(orlan.own);
    EXPECT_EQ(before.empires[0].planets, 19);
    EXPECT_EQ(before.empires[0].production, 1590);
    EXPECT_EQ(before.empires[0].fleets, std::nullopt);  // the table gives no fleets for last year
    // '\0' stands for a status that is not stated, which is distinct from the blank ' ' in the own
    // empire's row.
    EXPECT_EQ(before.empires[0].status, '\0');

    const empire_standing& own = now.empires[3];
    EXPECT_TRUE(own.own);
    EXPECT_EQ(own.number, 4);
    EXPECT_EQ(figure(own, "points_stored"), 27136);
    EXPECT_EQ(figure(own, "tax_rate"), 55);
    EXPECT_EQ(figure(own, "starbases"), 24);
    EXPECT_EQ(figure(own, "score"), 18842);
    EXPECT_EQ(figure(own, "weapons_level"), 11);
    EXPECT_EQ(figure(own, "drives_level"), 9);
    EXPECT_EQ(figure(own, "shields_level"), 10);
    EXPECT_EQ(figure(own, "rank"), 2);
    EXPECT_EQ(figure(own, "rank_of"), 23);
    EXPECT_EQ(figure(own, "battleships"), std::nullopt);  // not in this profile

    const empire_standing& own_before = before.empires[3];
    EXPECT_TRUE(own_before.own);
    EXPECT_EQ(own_before.fleets, 499);  // the profile's, where the table has none
    EXPECT_EQ(figure(own_before, "tax_rate"), 50);
    EXPECT_EQ(figure(own_before, "score"), 17960);
    EXPECT_EQ(figure(own_before, "rank"), std::nullopt);  // this year's alone
}

TEST(Standings, OwnEmpireMissingFromTheTableComesFromTheProfile) {
    turn_fixture t = turn_of_year(3005);
    // Takes away the Test Empire row, leaving three. The own empire is then expected at index 3
    // again, after the rows of the table, in both years: 61 planets now and 58 before, from "61
    // (58)".
    t.empires.pop_back();
    const std::vector<standing_year> years = standings_of_turn(model_of(t));
    ASSERT_EQ(years.size(), 2u);
    ASSERT_EQ(years[0].empires.size(), 4u);
    const empire_standing& own = years[0].empires[3];
    EXPECT_TRUE(own.own);
    EXPECT_EQ(own.number, 4);
    EXPECT_EQ(own.planets, 61);
    EXPECT_EQ(own.production, 4908);
    EXPECT_EQ(own.fleets, 500);
    EXPECT_EQ(years[1].empires[3].planets, 58);
}

// A history of turns 3001, 3003 (3002 only in its parentheses), a turn without
// empire.txt, and a second turn of 3003 that stands over the first.
struct history {
    temp_dir dir;
    history() {
        turn_fixture first = turn_of_year(3001);
        first.empires[1] = empire("Tessary League", 15, 14, 1204, 1170, 18, 3002, 'N');  // renamed later
        first.empires.erase(first.empires.begin() + 2);                              // Kethri met later
        // Goes in where the erased row was, so the own empire keeps its place at the end of the
        // table.
        first.empires.insert(first.empires.begin() + 2, empire("Kethri Swarm", 0, 0, 0, 0, 0, 3003, 'N'));
        write_turn(first, dir.path() + "/t1");
        turn_fixture third = turn_of_year(3003);
        third.empires[0] = empire("Orlan Hegemony", 0, 3, 0, 120, 0, 3001, 'D');  // destroyed
        write_turn(third, dir.path() + "/t2");
        // A copy of t2's turn that differs in the Kethri row alone, so that row shows which of the
        // two was used for 3003 and for the 3002 in its parentheses.
        turn_fixture newer = third;
        newer.empires[2] = empire("Kethri Swarm", 18, 17, 1400, 1310, 28, 3003, 'A');
        write_turn(newer, dir.path() + "/t3");
        write_turn(turn_of_year(3004), dir.path() + "/t4");
        // Removed after writing, so that the folder still holds the turn's other files. The run
        // has to name it on stderr, pass over it and still end with status 0.
        std::filesystem::remove(dir.path() + "/t4/empire.txt");
    }
};

TEST(Standings, AHistoryKeepsEveryYearOnceAndTheNewerTurnStands) {
    history h;
    const binary_run r = run_binary("standings . --format csv", h.dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("t4 has no empire.txt"), std::string::npos) << r.err;
    // year 3000 from t1's parentheses, 3001 t1, 3002 from t2/t3's parentheses, 3003 t3
    const std::string header = r.out.substr(0, r.out.find('\n'));
    // rfind with position 0 tests for a prefix. The profile's columns come after the last comma
    // and are not checked here.
    EXPECT_EQ(header.rfind("year,from_last_year,turn,folder,empire,name,status,planets,production,fleets,met,own,", 0),
              0u)
        << header;
    // Finds a row by year and empire number. The newline in the key ties the year to the start of
    // a line, and the header ensures that each data row has a newline before it. The empire number
    // follows the quoted folder, so the text is cut after the folder's closing quote and comma:
    // 3003,0,7,"f",3,"Kethri Swarm" leaves 3,"Kethri Swarm". The comma after the number keeps 1
    // from matching 12. No match gives an empty string.
    auto row_of = [&](int year, int empire) {
        const std::string key = "\n" + std::to_string(year) + ",";
        for (std::size_t at = r.out.find(key); at != std::string::npos; at = r.out.find(key, at + 1)) {
            const std::size_t end = r.out.find('\n', at + 1);
            const std::string row = r.out.substr(at + 1, end - at - 1);
            const std::size_t comma_folder = row.find(",\"");
            const std::string after_folder = row.substr(row.find("\",", comma_folder + 2) + 2);
            if (after_folder.rfind(std::to_string(empire) + ",", 0) == 0) return row;
        }
        return std::string();
    };
    EXPECT_NE(row_of(3001, 2).find("\"Tessary League\""), std::string::npos) << row_of(3001, 2);
    EXPECT_NE(row_of(3003, 2).find("\"Tessary Combine\""), std::string::npos) << row_of(3003, 2);
    EXPECT_NE(row_of(3003, 1).find("\"D\",0,0,0,"), std::string::npos) << row_of(3003, 1);  // kept, destroyed
    EXPECT_NE(row_of(3003, 3).find("\"A\",18,1400,28,"), std::string::npos) << row_of(3003, 3);  // t3 over t2
    EXPECT_NE(row_of(3002, 3).find(",1,"), std::string::npos);  // from_last_year
    // Planets 17 and production 1310 are t3's figures in parentheses, where t2 has 16 and 1262.
    // The two commas together are the empty fleets column, which the table does not state for last
    // year.
    EXPECT_NE(row_of(3002, 3).find(",17,1310,,"), std::string::npos) << row_of(3002, 3);  // t3's parentheses
    EXPECT_NE(row_of(3001, 1).rfind("3001,0,", 0), std::string::npos) << row_of(3001, 1);
    EXPECT_NE(row_of(3000, 1).rfind("3000,1,", 0), std::string::npos) << row_of(3000, 1);
    EXPECT_EQ(row_of(3004, 1), "");  // t4 has no empire.txt, and no turn says 3004 in parentheses
}

TEST(Standings, JsonAndTextAndBadFolders) {
    history h;
    const binary_run json = run_binary("standings . --format json", h.dir.path());
    ASSERT_EQ(json.status, 0);
    EXPECT_EQ(json.out.front(), '[');
    EXPECT_NE(json.out.find("\"name\": \"Kethri Swarm\""), std::string::npos) << json.out.substr(0, 400);
    // Without --format the output is text, and a single turn folder is accepted as well as a
    // folder of turns.
    const binary_run text = run_binary("standings t3", h.dir.path());
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("Year 3003 (turn 7)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Year 3002 (last year's figures of turn 7)"), std::string::npos);
    EXPECT_NE(text.out.find("Test Empire (you)"), std::string::npos);
    EXPECT_NE(text.out.find("score 18842"), std::string::npos);
    // No folder, a folder that does not exist and an unknown format are all refused with status 2,
    // before anything reaches stdout.
    for (const std::string& args : {std::string("standings"), std::string("standings /no/such"),
                                    std::string("standings . --format xml")}) {
        const binary_run r = run_binary(args, h.dir.path());
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
    // Each write to /dev/full fails as on a full disk, so this checks that lost output is reported
    // and ends with status 1, not 0. The shell is needed for the redirections; after the cd,
    // err.txt lands in the history's folder, where it is read back.
    const std::string to_full = "cd '" + h.dir.path() + "' && '" VANTOR_BINARY "' standings . >/dev/full 2>err.txt";
    const int raw = std::system(to_full.c_str());
    // std::system returns a wait status, not the exit code itself. A run ended by a signal gives
    // -1 here and so cannot pass for an exit with 1.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    EXPECT_NE(h.dir.read("err.txt").find("cannot write"), std::string::npos) << h.dir.read("err.txt");
}

}  // namespace
}  // namespace vantor::test
