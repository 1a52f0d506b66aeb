// The standings as the page keeps them beside a kept turn: the records of a turn give
// back its years as the listing gives them, many turns' records the years of the
// history, and the charts drawn from them are the game report's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/page_bindings.h"
#include "data/colors.h"
#include "report/standings_chart.h"
#include "support/test_support.h"
#include "turn/history.h"
#include "turn/json_writer.h"
#include "turn/standings_records.h"

namespace vantor::test {
namespace {

const std::string history = std::string(VANTOR_SOURCE_DIR) + "/examples/history";

// What a chart reads of a year, and what the records keep: all but the folder.
void expect_same_years(const std::vector<standing_year>& got, const std::vector<standing_year>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].year, want[i].year);
        EXPECT_EQ(got[i].turn, want[i].turn);
        EXPECT_EQ(got[i].from_last_year, want[i].from_last_year);
        ASSERT_EQ(got[i].empires.size(), want[i].empires.size()) << want[i].year;
        for (std::size_t k = 0; k < want[i].empires.size(); ++k) {
            const empire_standing &a = got[i].empires[k], &b = want[i].empires[k];
            EXPECT_EQ(a.number, b.number);
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.status, b.status);
            EXPECT_EQ(a.planets, b.planets);
            EXPECT_EQ(a.production, b.production);
            EXPECT_EQ(a.fleets, b.fleets);
            EXPECT_EQ(a.met, b.met);
            EXPECT_EQ(a.own, b.own);
            EXPECT_EQ(a.profile, b.profile);
        }
    }
}

TEST(StandingsRecords, ATurnsLineItsFiguresAndAnyName) {
    empire_standing own;
    own.number = 7;
    own.name = "";
    own.status = ' ';
    own.own = true;
    own.planets = 61;
    own.production = 4908;
    own.profile = {27136, std::nullopt, -3};
    empire_standing other;
    other.number = 12;
    other.name = "Orlan 100% \x8e-Hegemony:";
    other.status = 'E';
    other.planets = 21;
    other.met = 3001;
    empire_standing unstated;
    unstated.number = 3;
    unstated.name = "-";
    unstated.status = '\0';
    const std::vector<standing_year> years = {{3005, false, 9, "", {own, other}}, {3004, true, 9, "", {unstated}}};
    const std::string records = standings_records(years);
    EXPECT_EQ(records,
              "turn\n"
              "year 3005 9 0\n"
              "empire 7 32 1 61 4908 - - 3 27136 - -3 :\n"
              "empire 12 69 0 21 - - 3001 0 :Orlan%20100%25%20%8E-Hegemony:\n"
              "year 3004 9 1\n"
              "empire 3 0 0 - - - - 0 :-\n");
    long turns = 0;
    std::vector<standing_year> back = years_of_records(records, turns);
    EXPECT_EQ(turns, 1);
    std::reverse(back.begin(), back.end());  // in year order
    expect_same_years(back, years);
}

TEST(StandingsRecords, ALineItCannotReadIsPassedOver) {
    const struct {
        const char* records;
        std::size_t empires;  // of the year 3005 read
    } cases[] = {
        {"turn\nyear 3005 9 0\nempire 4 32 1 1 2 3 - 0 :A\n", 1},
        {"turn\nyear 3005 9 0\nempire 4 32 1 1 2 3 - 2 5 :A\n", 0},          // a figure short
        {"turn\nyear 3005 9 0\nempire 4 32 1 1 2 3 - 99999999 :A\n", 0},    // a count past any profile
        {"turn\nyear 3005 9 0\nempire 4 32 1 x 2 3 - 0 :A\n", 0},           // not a number
        {"turn\nyear 3005 9 0\nempire 4 32 1 1 2 3 - 0 :A%4\n", 0},         // a cut escape
        {"turn\nyear 3005 9 0\nempire 4 32 1 1 2 3 - 0 A\n", 0},            // no ':' before the name
        {"turn\nyear 3005 9 0\nempire 4 999 1 1 2 3 - 0 :A\n", 0},          // no such status byte
        {"turn\nyear 3005 9 0\nempire 4 32 1 1 2 3 99999 0 :A\n", 0},       // a year past a short
        {"turn\nyear 3005 9 0\nempire 4 32 1 1 2 3 - 0 :A extra\n", 0},
        {"turn\nyear 3005 9 0\nfleet 4\nempire 4 32 1 1 2 3 - 0 :A", 1},    // an unknown line, no last newline
    };
    for (const auto& c : cases) {
        long turns = 0;
        const std::vector<standing_year> years = years_of_records(c.records, turns);
        ASSERT_EQ(years.size(), 1u) << c.records;
        EXPECT_EQ(years[0].empires.size(), c.empires) << c.records;
    }
    // Lines before any turn, or empires after a year it could not read, belong to none.
    long turns = 0;
    EXPECT_TRUE(years_of_records("year 3005 9 0\nempire 4 32 1 1 2 3 - 0 :A\n", turns).empty());
    EXPECT_EQ(turns, 0);
    EXPECT_TRUE(years_of_records("turn\nyear 3005 x 0\nempire 4 32 1 1 2 3 - 0 :A\n", turns).empty());
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(years_of_records(std::string("\0\n\n   \nturn turn\n", 18), turns).empty());
}

// The history's turns kept one by one: their records, one after another, are the
// history's years, and the page's charts of them the report's section, byte for byte.
TEST(StandingsRecords, TheKeptTurnsChartsAreTheReports) {
    std::vector<standing_year> want;
    std::string records;
    const std::vector<std::string> turns = history_turns(history);
    ASSERT_EQ(turns.size(), 5u);
    for (const std::string& t : turns) {
        add_turn_standings(want, load_turn_figures(t));
        const std::string of_turn = standings_records(standings_of_turn(load_turn_figures(t)));
        json_writer kept;
        EXPECT_EQ(std::string(vantor_turn_standings(t.c_str())),
                  kept.begin_object().key("records").utf8_text(of_turn).end_object().str());
        records += of_turn;
    }
    long count = 0;
    expect_same_years(years_of_records(records, count), want);
    EXPECT_EQ(count, 5);
    const turn_model newest = load_turn(turns.back(), {colors_file});
    EXPECT_EQ(std::string(vantor_standings(records.c_str(), turns.back().c_str())),
              standings_section_html(want, newest.colors));
    EXPECT_EQ(std::string(vantor_standings("", "/no/such/folder")), "");
}

}  // namespace
}  // namespace vantor::test
