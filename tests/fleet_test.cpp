// The fleet table and its loader: every mission code, the ship list, the two
// listing styles, the 500-record limit, the end of the file in every step, the fatal
// stop, and the CSV export.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/fleet.h"
#include "data/turn_file.h"
#include "platform/console.h"
#include "platform/headless/headless_backend.h"
#include "platform/program_end.h"
#include "program/init.h"
#include "support/empire_listing.h"
#include "support/fixture.h"
#include "support/test_support.h"
#include "support/turn_fixture.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// Loads a listing straight from bytes in memory, so a test needs no directory or file. The result
// carries the counts (loaded, dropped) while the records go into the caller's table, which the
// loader clears first; a table passed twice holds only the second listing.
fleet_load read_text(const std::string& text, fleet_table& fleet) {
    turn_file f;
    f.open_bytes(text);
    return read_fleets(f, fleet);
}

// Fills the record by walking a pointer from number through the shorts that follow it, so the
// values must come in the record's declared order: number, loc, x, y, speed and so on to range.
// Fields not given stay 0. Nothing checks the count, so a list must not hold more than the 21
// fields.
node make_node(std::initializer_list<short> fields) {
    node n{};
    short* p = &n.number;
    for (short v : fields) *p++ = v;
    return n;
}

// Compares the whole record byte for byte, so a field that no test names still has to be right.
// This works because the record is a plain run of shorts; a member with padding around it would
// make the comparison unreliable.
bool same(const node& a, const node& b) { return std::memcmp(&a, &b, sizeof(node)) == 0; }

// Prints the 21 shorts in the same order as make_node takes them, so a failure message can be held
// against the expected list position by position.
std::string show(const node& n) {
    std::ostringstream out;
    const short* p = &n.number;
    for (int k = 0; k < 21; ++k) out << (k ? "," : "") << p[k];
    return out.str();
}

// Checks every record from first to the end of the table. The ASSERT leaves only this helper at
// the first bad record, which keeps a failure to one message instead of hundreds; the calling test
// then goes on.
void expect_zero_from(const fleet_table& fleet, int first) {
    const node zero{};
    for (int i = first; i < max_fleets; ++i) ASSERT_TRUE(same(fleet[i], zero)) << "record " << i << ": " << show(fleet[i]);
}

// A table full of rubbish, so that "set to 0" is seen.
void fill_rubbish(fleet_table& fleet) { std::memset(fleet, 0x5A, sizeof(fleet_table)); }

// ---- the minimal fixture and the record ----

TEST(FleetLoad, TheMinimalFixture) {
    temp_dir dir;
    dir.copy_from("tests/fixtures/minimal");
    // load_array is given no path, so the test has to be standing in the directory that holds the
    // listing before it calls it.
    in_directory here(dir.path());
    fleet_table fleet;
    fill_rubbish(fleet);
    load_array(fleet);
    //                                  number loc x y speed max ROE BB CA DD AR TT SC ET mission j sb xend yend time range
    EXPECT_TRUE(same(fleet[0], make_node({1, 1, 3, 4, 2, 4, 5, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0}))) << show(fleet[0]);
    // The table was filled with 0x5A bytes, so zeros from record 1 on can only come from the
    // loader clearing it.
    expect_zero_from(fleet, 1);
}

TEST(FleetLoad, AnUpperCaseFileNameIsFound) {
    temp_dir dir;
    dir.write("EMPIRE.TXT", make_listing(listing_style::dash, {fleet_entry{}}).text);
    in_directory here(dir.path());
    fleet_table fleet;
    load_array(fleet);
    // A default fleet_entry is fleet 1 with BB=1 and CA=2, so these two values show that the file
    // was found and also parsed as far as the ship list.
    EXPECT_EQ(fleet[0].number, 1);
    EXPECT_EQ(fleet[0].CA, 2);
}

// ---- mission codes ----

struct mission_case {
    const char* line;
    // The values the loader must store for the line. They are shorts like the record's own fields,
    // so an expected value is written as it looks after it has been cut to 16 bits.
    short mission, j_fleet, starbase, xend, yend, time;
};

// Each mission line is paired with each listing style, so the 20 lines below make 40 tests and a
// code that works in one style only is caught.
class FleetMission : public ::testing::TestWithParam<std::tuple<mission_case, listing_style>> {};

TEST_P(FleetMission, FromTheMissionLine) {
    const auto& [c, s] = GetParam();
    fleet_entry e;
    // The cell matters for the mission without a target: "No standing orders" gives no
    // coordinates, and xend, yend must then be the fleet's own 3, 4.
    e.x = 3;
    e.y = 4;
    e.mission = c.line;
    fleet_entry after;  // the fleet after it is not disturbed
    after.number = 2;
    after.ships = "SC=3";
    // The following fleet has its own ships, target and time, all different from the first one's.
    // If reading the first mission took too much or too little of the text, this record would come
    // out wrong.
    after.mission = "Move to System (1,2);  Travel Time: 6";
    fleet_table fleet;
    fill_rubbish(fleet);
    const fleet_load r = read_text(make_listing(s, {e, after}).text, fleet);
    ASSERT_EQ(r.loaded, 2);
    const node& n = fleet[0];
    EXPECT_EQ(n.mission, c.mission) << c.line;
    EXPECT_EQ(n.j_fleet, c.j_fleet) << c.line;
    EXPECT_EQ(n.starbase, c.starbase) << c.line;
    EXPECT_EQ(n.xend, c.xend) << c.line;
    EXPECT_EQ(n.yend, c.yend) << c.line;
    EXPECT_EQ(n.time, c.time) << c.line;
    EXPECT_EQ(n.range, 0);
    // The single checks above name the field that is wrong; this one covers the rest of the
    // record, such as the ship counts BB=1 and CA=2, which a misread mission line must not touch.
    EXPECT_TRUE(same(n, make_node({1, 1, 3, 4, 2, 4, 5, 1, 2, 0, 0, 0, 0, 0, c.mission, c.j_fleet, c.starbase, c.xend,
                                   c.yend, c.time, 0})))
        << show(n);
    // Worked out from the entry above: SC=3 and no other ships, Move is code 1, target 1, 2, time
    // 6.
    EXPECT_TRUE(same(fleet[1], make_node({2, 1, 3, 4, 2, 4, 5, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 1, 2, 6, 0}))) << show(fleet[1]);
    expect_zero_from(fleet, 2);
}

// Several lines start alike and need more than their first letter to be told apart: Guard Starbase
// (4) and Guard/blockade (5), Bombard (6) and Blitz (8), the two Scouts, Seek and SALVAGE.
// "System(7,8)" has no blank before the bracket. A travel time of None is stored as 0. Numbers too
// big for a short wrap: 40000 - 65536 = -25536 and 70000 - 65536 = 4464.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, FleetMission,
    ::testing::Combine(
        ::testing::Values(
            mission_case{"No standing orders;  Travel Time: None", 0, 0, 0, 3, 4, 0},
            mission_case{"Move to System (5,6);  Travel Time: 3", 1, 0, 0, 5, 6, 3},
            mission_case{"Seek friendly world in System(7,8);  Travel Time: 2", 2, 0, 0, 7, 8, 2},
            mission_case{"Patrol Sector (9,10);  Travel Time: 1", 3, 0, 0, 9, 10, 1},
            mission_case{"Guard Starbase 5 now in System (12,34);  Travel Time: None", 4, 0, 5, 12, 34, 0},
            mission_case{"Guard Starbase 17 now in System (1,1);  Travel Time: 2", 4, 0, 17, 1, 1, 2},
            mission_case{"Guard/blockade world in System (13,14);  Travel Time: None", 5, 0, 0, 13, 14, 0},
            mission_case{"Bombard world in System (15,16);  Travel Time: 4", 6, 0, 0, 15, 16, 4},
            mission_case{"Invade world in System (17,18);  Travel Time: 5", 7, 0, 0, 17, 18, 5},
            mission_case{"Blitz world in System (19,20);  Travel Time: 6", 8, 0, 0, 19, 20, 6},
            mission_case{"View world in System (21,22);  Travel Time: 7", 9, 0, 0, 21, 22, 7},
            mission_case{"Scout Sector (23,24);  Travel Time: 8", 10, 0, 0, 23, 24, 8},
            mission_case{"Scout System (25,26);  Travel Time: 9", 11, 0, 0, 25, 26, 9},
            mission_case{"Colonize world in System (27,28);  Travel Time: 10", 12, 0, 0, 27, 28, 10},
            mission_case{"Join 7th Fleet now in Sector (3,9);  Travel Time: 1", 13, 7, 0, 3, 9, 1},
            mission_case{"Join 22nd Fleet now in Sector (30,31);  Travel Time: None", 13, 22, 0, 30, 31, 0},
            mission_case{"Rendezvous at Sector (29,30);  Travel Time: 11", 14, 0, 0, 29, 30, 11},
            mission_case{"SALVAGE Fleet at System (31,32);  Travel Time: 12", 15, 0, 0, 31, 32, 12},
            mission_case{"Move to System (0,0);  Travel Time: None", 1, 0, 0, 0, 0, 0},
            mission_case{"Patrol Sector (40000,-2);  Travel Time: 70000", 3, 0, 0, -25536, -2, 4464}),
        ::testing::Values(listing_style::dash, listing_style::box)));

TEST(FleetMissionScouting, TheEighthCharacterTellsSectorFromSystem) {
    // 'S', the second character, five skipped, the eighth read: 'e' is Sector, else System.
    for (auto [line, code] : {std::pair{"Scout Sector (1,1);  Travel Time: 1", 10},
                              {"Scout System (1,1);  Travel Time: 1", 11},
                              {"Scout Sxctor (1,1);  Travel Time: 1", 11},
                              {"Scout Sextor (1,1);  Travel Time: 1", 10}}) {
        // In "Scout Se" the eighth character is the 'e'. "Sextor" therefore counts as a sector,
        // since the letters after it do not decide, while "Sxctor" has an 'x' there and falls to
        // the System code.
        fleet_entry e;
        e.mission = line;
        fleet_table fleet;
        ASSERT_EQ(read_text(make_listing(listing_style::dash, {e}).text, fleet).loaded, 1);
        EXPECT_EQ(fleet[0].mission, code) << line;
    }
}

TEST(FleetMissionBlanks, BlanksBeforeTheMissionTextAreSkipped) {
    fleet_entry e;
    // The leading blanks must not be taken for the first letter of the mission, which would select
    // another code or none.
    e.mission = "        Invade world in System (2,3);  Travel Time: 1";
    fleet_table fleet;
    ASSERT_EQ(read_text(make_listing(listing_style::box, {e}).text, fleet).loaded, 1);
    EXPECT_EQ(fleet[0].mission, 7);
    EXPECT_EQ(fleet[0].xend, 2);
}

// ---- the ship list ----

struct ships_case {
    const char* list;
    // Expected count for each type; a type that the list leaves out must be 0 in the record.
    short BB, CA, DD, AR, TT, SC, ET;
};

class FleetShips : public ::testing::TestWithParam<ships_case> {};

TEST_P(FleetShips, AnySubsetInAnyOrder) {
    const ships_case& c = GetParam();
    fleet_entry e;
    // Only the ship list changes between the cases. The mission is the same for all of them, so
    // that the checks on mission and time below can tell whether the reader left the list at the
    // right place.
    e.ships = c.list;
    e.mission = "Move to System (5,6);  Travel Time: 3";
    fleet_table fleet;
    ASSERT_EQ(read_text(make_listing(listing_style::dash, {e}).text, fleet).loaded, 1) << c.list;
    const node& n = fleet[0];
    EXPECT_EQ(n.BB, c.BB) << c.list;
    EXPECT_EQ(n.CA, c.CA) << c.list;
    EXPECT_EQ(n.DD, c.DD) << c.list;
    EXPECT_EQ(n.AR, c.AR) << c.list;
    EXPECT_EQ(n.TT, c.TT) << c.list;
    EXPECT_EQ(n.SC, c.SC) << c.list;
    EXPECT_EQ(n.ET, c.ET) << c.list;
    EXPECT_EQ(n.mission, 1) << c.list;  // and the mission line is still found
    EXPECT_EQ(n.time, 3) << c.list;
}

// The lists run from one type to all seven, in the record's order, reversed and mixed, with counts
// of up to four digits and an explicit 0. In "XX=5  CA=1" the unknown type must not stop the list:
// its 5 goes nowhere and CA still gets 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, FleetShips,
    ::testing::Values(ships_case{"BB=1", 1, 0, 0, 0, 0, 0, 0}, ships_case{"ET=4", 0, 0, 0, 0, 0, 0, 4},
                      ships_case{"SC=9  BB=2", 2, 0, 0, 0, 0, 9, 0},
                      ships_case{"BB=1  CA=2  DD=3  AR=4  TT=5  SC=6  ET=7", 1, 2, 3, 4, 5, 6, 7},
                      ships_case{"ET=7  SC=6  TT=5  AR=4  DD=3  CA=2  BB=1", 1, 2, 3, 4, 5, 6, 7},
                      ships_case{"TT=12  DD=300", 0, 0, 300, 0, 12, 0, 0},
                      ships_case{"AR=5  CA=1000  ET=0", 0, 1000, 0, 5, 0, 0, 0},
                      ships_case{"XX=5  CA=1", 0, 1, 0, 0, 0, 0, 0}));  // an unknown type: nothing read for it

TEST(FleetLocation, SolarSystemIsOneSectorIsZero) {
    fleet_entry at_system, in_space;
    // at_system keeps the defaults, which put it in a solar system. The second fleet gets another
    // cell, so a location line read with the first fleet's values would show.
    in_space.number = 2;
    in_space.at_system = false;
    in_space.x = 10;
    in_space.y = 12;
    fleet_table fleet;
    ASSERT_EQ(read_text(make_listing(listing_style::dash, {at_system, in_space}).text, fleet).loaded, 2);
    EXPECT_EQ(fleet[0].loc, 1);
    EXPECT_EQ(fleet[1].loc, 0);
    EXPECT_EQ(fleet[1].xloc, 10);
    EXPECT_EQ(fleet[1].yloc, 12);
    EXPECT_EQ(fleet[1].xend, 10);  // mission 0: its own cell
    EXPECT_EQ(fleet[1].yend, 12);
}

// ---- a whole listing: both styles, order, numbers ----

std::vector<fleet_entry> varied_fleets() {
    // Twelve fleets draw on ten missions and five ship lists by remainder, so fleets 11 and 12 use
    // the first two missions again. For i = 3 the entry is fleet 4 in a solar system at 7, 27,
    // speed 3 of 5, ROE 3, DD=10, with the Scout Sector mission. Tests below rely on these
    // formulas and on the order of the missions.
    const char* missions[] = {
        "No standing orders;  Travel Time: None",
        "Guard Starbase 5 now in System (12,34);  Travel Time: None",
        "Join 7th Fleet now in Sector (3,9);  Travel Time: 2",
        "Scout Sector (23,24);  Travel Time: 8",
        "Scout System (25,26);  Travel Time: 9",
        "SALVAGE Fleet at System (31,32);  Travel Time: 12",
        "Seek friendly world in System(7,8);  Travel Time: 2",
        "Bombard world in System (15,16);  Travel Time: 4",
        "Blitz world in System (19,20);  Travel Time: 6",
        "Guard/blockade world in System (13,14);  Travel Time: None",
    };
    const char* ships[] = {"BB=1  CA=2", "ET=1", "SC=2  TT=3  AR=4", "DD=10", "CA=1  BB=1  ET=2  SC=3"};
    std::vector<fleet_entry> v;
    for (int i = 0; i < 12; ++i) {
        fleet_entry e;
        e.number = i + 1;
        // False for i = 1, 4, 7 and 10, so both kinds of location line occur, with system fleets
        // before and after the fleets in space.
        e.at_system = i % 3 != 1;
        e.x = 2 * i + 1;
        e.y = 30 - i;
        e.speed = i % 5;
        e.max_speed = 5 + i % 3;
        e.roe = i % 10;
        e.ships = ships[i % 5];
        e.mission = missions[i % 10];
        v.push_back(e);
    }
    return v;
}

TEST(FleetListing, DashAndBoxStyleLoadTheSameTable) {
    fleet_table dash, box;
    // With rubbish in one table, the comparison of all 500 records below also requires that the
    // bytes after the twelfth fleet are cleared, not just left alone.
    fill_rubbish(box);
    const fleet_load a = read_text(make_listing(listing_style::dash, varied_fleets()).text, dash);
    const fleet_load b = read_text(make_listing(listing_style::box, varied_fleets()).text, box);
    EXPECT_EQ(a.loaded, 12);
    EXPECT_EQ(b.loaded, 12);
    EXPECT_EQ(std::memcmp(dash, box, sizeof(fleet_table)), 0);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(dash[i].number, i + 1);
        // The same formulas as in varied_fleets, so that two tables that are equal but both wrong
        // do not pass.
        EXPECT_EQ(dash[i].loc, i % 3 != 1 ? 1 : 0);
        EXPECT_EQ(dash[i].xloc, 2 * i + 1);
    }
    // Record i holds missions[i] for the first ten, so record 1 is the Starbase guard, record 2
    // the Join, and records 3 and 4 the two Scouts.
    EXPECT_EQ(dash[1].mission, 4);
    EXPECT_EQ(dash[1].starbase, 5);
    EXPECT_EQ(dash[2].mission, 13);
    EXPECT_EQ(dash[2].j_fleet, 7);
    EXPECT_EQ(dash[3].mission, 10);
    EXPECT_EQ(dash[4].mission, 11);
    EXPECT_EQ(dash[5].mission, 15);
    expect_zero_from(dash, 12);
}

TEST(FleetListing, FleetsLastInTheFileAreAllKept) {
    fleet_table fleet;
    // The third argument puts the FLEETS section at the end of the listing, so the twelfth fleet
    // has no later section behind it to finish it. Both styles are loaded into one table; the
    // second load starts from a cleared one.
    EXPECT_EQ(read_text(make_listing(listing_style::dash, varied_fleets(), true).text, fleet).loaded, 12);
    EXPECT_EQ(read_text(make_listing(listing_style::box, varied_fleets(), true).text, fleet).loaded, 12);
    expect_zero_from(fleet, 12);
}

TEST(FleetListing, LfLineEndsLoadTheSameTable) {
    std::string text = make_listing(listing_style::dash, varied_fleets()).text, lf;
    // Dropping every carriage return leaves bare line feeds and changes nothing else, so any
    // difference between the two tables comes from the line ends.
    for (char c : text)
        if (c != '\r') lf += c;
    fleet_table a, b;
    read_text(text, a);
    read_text(lf, b);
    EXPECT_EQ(std::memcmp(a, b, sizeof(fleet_table)), 0);
}

TEST(FleetListing, ACtrlZAfterTheListingEndsIt) {
    // The text after the Ctrl-Z looks like the start of a thirteenth fleet. The literal is in two
    // pieces because a hex escape takes all the hex digits that follow it: written as one, the 1
    // and 3 of "13th" would become part of the escape.
    const std::string text = make_listing(listing_style::box, varied_fleets(), true).text + "\x1a" "13th Fleet garbage";
    fleet_table fleet;
    EXPECT_EQ(read_text(text, fleet).loaded, 12);
}

TEST(FleetListing, AFleetNumberWithItsSuffix) {
    fleet_entry e;
    e.number = 123;
    fleet_table fleet;
    // Several digits have to be gathered into one number and the ordinal letters after them left
    // out of it.
    read_text(make_listing(listing_style::dash, {e}).text, fleet);
    EXPECT_EQ(fleet[0].number, 123);
}

TEST(FleetListing, ARuleLineOfEightyCharactersAndItsLineEnd) {
    std::string text = make_listing(listing_style::dash, varied_fleets()).text;
    const std::string short_rule = std::string(40, '-') + crlf, long_rule = std::string(80, '-') + crlf;
    // The search must go on behind the inserted rule. Its last 40 dashes and line end match
    // short_rule again, so a search from the same place would find them and lengthen the line for
    // ever.
    for (std::size_t at = 0; (at = text.find(short_rule, at)) != std::string::npos; at += long_rule.size())
        text.replace(at, short_rule.size(), long_rule);
    fleet_table fleet, expected;
    read_text(make_listing(listing_style::dash, varied_fleets()).text, expected);
    EXPECT_EQ(read_text(text, fleet).loaded, 12);
    // The length of the rule must not matter to any field, so the table is compared with the one
    // from the unchanged listing.
    EXPECT_EQ(std::memcmp(fleet, expected, sizeof(fleet_table)), 0);
}

TEST(FleetListing, AnEntryWithoutANumberTakesTheNumberLastRead) {
    // The loader reads a number in one step and stores "the number last read" in another.
    std::string text = make_listing(listing_style::dash, {fleet_entry{}, fleet_entry{}}).text;
    // The inner find gives the first "1st Fleet"; starting one character later finds the next one,
    // which is the second entry.
    const std::size_t second = text.find("1st Fleet", text.find("1st Fleet") + 1);
    // "1st" and "The" are both three characters, so only the number disappears and the rest of the
    // line keeps its place. The entry still counts as a fleet and gets the 1 read for the entry
    // before it.
    text.replace(second, 3, "The");
    fleet_table fleet;
    EXPECT_EQ(read_text(text, fleet).loaded, 2);
    EXPECT_EQ(fleet[0].number, 1);
    EXPECT_EQ(fleet[1].number, 1);
}

TEST(FleetListing, OtherSectionsBeforeFleetsDoNotCount) {
    // A STARBASES section before FLEETS, with fleet-like lines: only FLEETS is read.
    empire_listing l = make_listing(listing_style::dash, {fleet_entry{}});
    const std::string decoy =
        "* STARBASES *\r\n" + listing_rule(listing_style::dash) + "9th Fleet  Solar System at (9,9)  Speed: 9" + crlf;
    // Placed directly before the FLEETS title. If the section were not told apart, the count would
    // be 2 and record 0 would hold number 9. The insertion moves the text but not the offsets in
    // closing_rules, so only the text of this listing may be used from here on.
    l.text.insert(l.text.find("* FLEETS *"), decoy);
    fleet_table fleet;
    EXPECT_EQ(read_text(l.text, fleet).loaded, 1);
    EXPECT_EQ(fleet[0].number, 1);
}

TEST(FleetListing, AShortTitleLineNeverMatches) {
    std::string text = make_listing(listing_style::dash, {fleet_entry{}}).text;
    // Ten characters give way to eight, which leaves the title line shorter than the title that
    // the loader compares with. A match on the part that is there would load the fleet.
    text.replace(text.find("* FLEETS *"), 10, "* FLEETS");
    fleet_table fleet;
    EXPECT_EQ(read_text(text, fleet).loaded, 0);
    std::string box = make_listing(listing_style::box, {fleet_entry{}}).text;
    box.erase(box.find("\xDB\xDF\xDF\x20\xDB\x20\x20\x20") + 24, 1);  // 24 of the 25 banner bytes
    EXPECT_EQ(read_text(box, fleet).loaded, 0);
}

// ---- the 500-record limit ----

std::vector<fleet_entry> many(int n) {
    // Numbers run from 1 to n, so record i of a loaded table must hold i + 1 and a skipped or
    // repeated fleet is seen at once.
    std::vector<fleet_entry> v;
    for (int i = 1; i <= n; ++i) {
        fleet_entry e;
        e.number = i;
        // Stays within 0 to 99. Fleet 500 therefore has x = 0, which the CSV test of a full table
        // expects in its last row.
        e.x = i % 100;
        e.mission = "Patrol Sector (1,2);  Travel Time: 3";
        v.push_back(e);
    }
    return v;
}

TEST(FleetLimit, ExactlyFiveHundredFillTheTable) {
    fleet_table fleet;
    const fleet_load r = read_text(make_listing(listing_style::dash, many(500)).text, fleet);
    EXPECT_EQ(r.loaded, 500);
    EXPECT_EQ(r.dropped, 0);
    // The last slot is used too: 500 fleets fit with nothing dropped.
    EXPECT_EQ(fleet[499].number, 500);
}

TEST(FleetLimit, BeyondFiveHundredTheRestAreDropped) {
    // The first count over the limit, the next one, and one far beyond it. For 640 the result is
    // 500 loaded and 140 dropped.
    for (int n : {501, 502, 640}) {
        fleet_table fleet;
        const fleet_load r = read_text(make_listing(listing_style::box, many(n)).text, fleet);
        EXPECT_EQ(r.loaded, 500);
        EXPECT_EQ(r.dropped, n - 500);
        // The fleets kept are the first 500 in listing order; those beyond must not write over any
        // record.
        for (int i = 0; i < 500; ++i) ASSERT_EQ(fleet[i].number, i + 1);
        // The last fleet that fits is read through to its mission line, not cut short when the
        // table becomes full.
        EXPECT_EQ(fleet[499].mission, 3);
    }
}

// What load_array says on standard error of the fleets beyond the 500th: one line, or
// nothing up to 500.
struct limit_case {
    const char* name;
    int listed;
    // The complete text expected on standard error, line end included; empty means that nothing at
    // all may be written.
    const char* warning;
};

// Googletest finds this by the type's namespace, so it has to stay beside limit_case. Without it a
// failing case would be shown as raw bytes instead of its name.
void PrintTo(const limit_case& c, std::ostream* out) { *out << c.name; }

class FleetLimitFile : public vantor_param_test<limit_case> {
protected:
    temp_dir dir;
    // Takes what would go to standard error, so that the test can compare the text exactly.
    std::ostringstream warnings;
    void SetUp() override {
        // The base class sets up first and the stream is redirected after it, so nothing in the
        // common set-up can replace the redirection.
        vantor_test::SetUp();
        set_warning_stream(&warnings);
    }
};

TEST_P(FleetLimitFile, WhatStandardErrorSaysOfTheDroppedFleets) {
    dir.write("empire.txt", make_listing(listing_style::dash, many(GetParam().listed)).text);
    in_directory here(dir.path());
    fleet_table fleet;
    load_array(fleet);
    // The warning does not stand in for the load: the table is full in all three cases, including
    // the one that says nothing.
    EXPECT_EQ(fleet[499].number, 500);
    EXPECT_EQ(warnings.str(), GetParam().warning);
}

// 503 - 500 = 3 takes "fleets" and "were", 501 - 500 = 1 takes "fleet" and "was", and exactly 500
// is not over the limit.
INSTANTIATE_TEST_SUITE_P(
    Listings, FleetLimitFile,
    ::testing::Values(
        limit_case{"ThreeDropped", 503,
                   "vantor: empire.txt lists more than 500 fleets: 3 fleets after the 500th were not loaded\n"},
        limit_case{"OneDroppedInTheSingular", 501,
                   "vantor: empire.txt lists more than 500 fleets: 1 fleet after the 500th was not loaded\n"},
        limit_case{"NothingSaidUpToFiveHundred", 500, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The commands that read the listing through the turn model say the same line, once a
// run for each listing that has more than 500 fleets, naming it as they were given it.
TEST(FleetLimitCommands, TheDroppedFleetsAreSaidOnceByEveryCommand) {
    temp_dir dir;
    // Two turns for the diff command: the old one keeps the small fixture listing, the new one
    // gets a listing over the limit.
    const std::string old_turn = dir.file("old"), new_turn = dir.file("new");
    fs::create_directories(old_turn);
    fs::create_directories(new_turn);
    for (const std::string& t : {old_turn, new_turn})
        for (const char* name : {"empire.txt", "planet.txt", "report.txt", "colors.cfg"})
            fs::copy_file(source_path("tests/fixtures/minimal/") + name, t + "/" + name);
    // Replaces the copied listing. The stream is a temporary that closes at the end of this
    // statement, so the file is complete on disk before a command reads it.
    std::ofstream(new_turn + "/empire.txt", std::ios::binary | std::ios::trunc)
        << make_listing(listing_style::dash, many(503)).text;
    const std::string said = " lists more than 500 fleets: 3 fleets after the 500th were not loaded\n";
    // With --dir the warning names the bare file; with diff it names the path as it was given,
    // which tells the two turns apart. The diff is run in both orders, so the listing is reported
    // whether it is the old or the new side, and the turn below the limit stays silent.
    const struct {
        std::string args, err;
    } cases[] = {
        {"--dir " + new_turn + " --export fleets", "vantor: empire.txt" + said},
        {"--dir " + new_turn + " --export fleets --format json", "vantor: empire.txt" + said},
        {"--dir " + new_turn + " --render " + dir.file("map.png"), "vantor: empire.txt" + said},
        {"--dir " + old_turn + " --export fleets", ""},
        {"diff " + old_turn + " " + new_turn, "vantor: " + new_turn + "/empire.txt" + said},
        {"diff " + new_turn + " " + old_turn + " --format csv", "vantor: " + new_turn + "/empire.txt" + said},
        {"diff " + old_turn + " " + new_turn + " --render " + dir.file("changes.png"),
         "vantor: " + new_turn + "/empire.txt" + said},
    };
    for (const auto& c : cases) {
        const binary_run r = run_binary(c.args);
        // Dropped fleets are a warning only: the command still succeeds. Comparing the whole error
        // text next also proves that the line appears once and that nothing else is said.
        EXPECT_EQ(r.status, 0) << c.args << "\n" << r.err;
        EXPECT_EQ(r.err, c.err) << c.args;
    }
}

// ---- the end of the file ----

TEST(FleetEnd, ANewLoadZeroesTheWholeTable) {
    fleet_table fleet;
    fill_rubbish(fleet);
    // Even with no byte to read, the loader has to clear the table before it returns.
    EXPECT_EQ(read_text("", fleet).loaded, 0);
    expect_zero_from(fleet, 0);
}

struct end_case {
    const char* name;
    std::string text;
};

class FleetEndCase : public ::testing::TestWithParam<end_case> {};

TEST_P(FleetEndCase, StopsWithNoFleets) {
    fleet_table fleet;
    fill_rubbish(fleet);
    // Starts from rubbish, so each case has to clear the table as well as find nothing, and an
    // unfinished fleet may not leave values in record 0.
    const fleet_load r = read_text(GetParam().text, fleet);
    EXPECT_EQ(r.loaded, 0);
    EXPECT_EQ(r.dropped, 0);
    expect_zero_from(fleet, 0);
}

std::string without_rules(std::string text) {
    // Both rule characters are tried, so one helper serves both styles. The search starts from the
    // front each time and still ends, because the '=' put in is neither of them and each pass
    // leaves one run of 40 fewer.
    for (char rule_char : {'-', '\xC4'})
        for (std::size_t at; (at = text.find(std::string(40, rule_char))) != std::string::npos;)
            text.replace(at, 40, std::string(40, '='));
    return text;
}

// The cases stop the loader at different steps: no rule line, no title of the right style, a
// section without fleets, and a file that ends after the title, after the rule, in blanks or after
// a fleet number. In the last one a number has been read, yet no fleet may be counted. The lambdas
// are called on the spot to build a changed listing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FleetEndCase,
    ::testing::Values(
        end_case{"empty", ""}, end_case{"only_line_ends", "\r\n\r\n\n"},
        end_case{"no_rule_line", without_rules(make_listing(listing_style::dash, varied_fleets()).text)},
        end_case{"no_rule_line_box", without_rules(make_listing(listing_style::box, varied_fleets()).text)},
        end_case{"no_title", [] {
                     std::string t = make_listing(listing_style::dash, varied_fleets()).text;
                     // One letter differs and the length stays the same, so the title has to be
                     // rejected by its content.
                     return t.replace(t.find("* FLEETS *"), 10, "* FLEET5 *");
                 }()},
        end_case{"no_banner", [] {
                     std::string t = make_listing(listing_style::box, varied_fleets()).text;
                     return t.replace(t.find("\xDB\xDF\xDF\x20\xDB\x20\x20\x20"), 1, "\xDC");
                 }()},
        end_case{"dash_title_in_a_box_listing", [] {
                     std::string t = make_listing(listing_style::box, varied_fleets()).text;
                     // The banner line is replaced at full length, padded with blanks. The dash
                     // title is present in the text, but a box listing must be recognised by its
                     // banner only.
                     return t.replace(t.find("\xDB\xDF\xDF\x20\xDB\x20\x20\x20"), 25, "* FLEETS *               ");
                 }()},
        end_case{"empty_section", make_listing(listing_style::dash, {}).text},
        end_case{"empty_section_box", make_listing(listing_style::box, {}).text},
        end_case{"empty_section_last", make_listing(listing_style::dash, {}, true).text},
        end_case{"empty_section_last_box", make_listing(listing_style::box, {}, true).text},
        end_case{"title_last", "----\r\n* FLEETS *\r\n"}, end_case{"title_last_no_line_end", "----\r\n* FLEETS *"},
        end_case{"rule_last", "----\r\n* FLEETS *\r\n----\r\n"}, end_case{"rule_then_blanks", "----\r\n* FLEETS *\r\n----\r\n  \r\n\t"},
        end_case{"number_only", "----\r\n* FLEETS *\r\n----\r\n1st"}),
    [](const auto& info) { return std::string(info.param.name); });

// Cut a listing at every byte: no crash, and exactly the fleets whose closing rule line
// begins before the cut are kept, as the whole listing loads them.
void cut_everywhere(listing_style s, bool fleets_last) {
    const empire_listing l = make_listing(s, varied_fleets(), fleets_last);
    fleet_table full;
    // The whole listing is loaded once as the reference for the records kept at each cut.
    ASSERT_EQ(read_text(l.text, full).loaded, 12);
    for (std::size_t cut = 0; cut <= l.text.size(); ++cut) {
        // Counts the fleets whose closing rule has at least one byte before the cut. With a rule
        // at offset 100, a cut at 100 keeps bytes 0 to 99 and the fleet is lost; a cut at 101
        // includes the first rule character and the fleet is kept.
        int expected = 0;
        while (expected < int(l.closing_rules.size()) && l.closing_rules[expected] < cut) ++expected;
        fleet_table fleet;
        fill_rubbish(fleet);
        const fleet_load r = read_text(l.text.substr(0, cut), fleet);
        ASSERT_EQ(r.loaded, expected) << "cut at " << cut;
        // The fleets kept must be complete and equal to the reference, and the check after it
        // wants zeros from there on, so a fleet cut in the middle leaves nothing behind.
        ASSERT_EQ(std::memcmp(fleet, full, sizeof(node) * expected), 0) << "cut at " << cut;
        expect_zero_from(fleet, expected);
    }
}

TEST(FleetEnd, CutAtEveryByteDashStyle) { cut_everywhere(listing_style::dash, false); }
TEST(FleetEnd, CutAtEveryByteBoxStyle) { cut_everywhere(listing_style::box, false); }
TEST(FleetEnd, CutAtEveryByteFleetsLast) { cut_everywhere(listing_style::box, true); }

TEST(FleetEnd, ACtrlZAtEveryByteIsACut) {
    const empire_listing l = make_listing(listing_style::dash, varied_fleets());
    // Every seventh offset is tried, which still lands in many different parts of the lines.
    for (std::size_t cut = 0; cut < l.text.size(); cut += 7) {
        std::string text = l.text;
        // The character is inserted, not written over another, so the bytes before it are exactly
        // those of the cut text and the rest of the listing still follows it. Equal tables mean
        // that nothing after it was read.
        text.insert(cut, "\x1a");
        fleet_table a, b;
        read_text(text, a);
        read_text(l.text.substr(0, cut), b);
        ASSERT_EQ(std::memcmp(a, b, sizeof(fleet_table)), 0) << "Ctrl-Z at " << cut;
    }
}

// ---- a missing empire.txt ----

class FleetMissingFile : public vantor_test {};

TEST_F(FleetMissingFile, LoadArrayReportsItWithTheTableZeroed) {
    temp_dir dir;
    in_directory here(dir.path());
    fleet_table fleet;
    fill_rubbish(fleet);
    // A missing file is reported by the return value and does not stop the program here;
    // load_fleet_table, tested next, is what makes it fatal.
    EXPECT_FALSE(load_array(fleet));
    expect_zero_from(fleet, 0);
}

TEST_F(FleetMissingFile, StartUpMakesItTheFatalErrorInit175) {
    temp_dir dir;
    in_directory here(dir.path());
    install_backend(std::make_unique<headless_backend>(script{}));  // error() closes the screen
    std::ostringstream console;
    set_console_stream(&console);
    fleet_table fleet;
    fill_rubbish(fleet);
    // The fatal stop arrives as an exception, so the test process survives it and can look at the
    // status and the text. A normal return would mean that the program went on without a listing.
    try {
        load_fleet_table(fleet);
        ADD_FAILURE() << "load_fleet_table returned";
    } catch (const program_end& end) {
        EXPECT_EQ(end.status, 1);
    }
    // The stream is a local of this test, so the program's pointer to it has to be taken back
    // before the test ends. It is done after the catch, so that it happens on both ways out of the
    // try.
    set_console_stream(nullptr);
    install_backend(nullptr);
    // rfind with position 0 can match only at the start, so this checks how the text begins and
    // allows more to follow.
    EXPECT_EQ(console.str().rfind("Error in init on line 175\n\n", 0), 0u) << console.str();
    expect_zero_from(fleet, 0);
}

// The whole-program run with its full error text is in startup_test.cpp.

// ---- CSV ----

const char* csv_header =
    "number,loc,xloc,yloc,speed,max_speed,ROE,BB,CA,DD,AR,TT,SC,ET,mission,mission_text,j_fleet,starbase,xend,yend,time,"
    "range\n";

// The fleets export of a model holding the table's used records, as the model takes them.
std::string fleet_csv(const fleet_table& fleet) {
    // The records are copied into a turn model because the export works on a model, not on a
    // table. used_fleets sets where the rows end: at the first record with number 0, or at the end
    // of a full table.
    turn_model t;
    const std::span<const node> used = used_fleets(fleet);
    t.fleets.assign(used.begin(), used.end());
    return csv_export(t, export_table::fleets);
}

TEST(FleetCsv, HeaderAndOneRowPerFleetUpToTheFirstNumberZero) {
    fleet_table fleet{};
    fleet[0] = make_node({1, 1, 3, 4, 2, 4, 5, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0});
    // Holds the two extremes of a short and a negative value, and a different number in each ship
    // field, so a swapped column shows. Record 2 stays zero and ends the used part. The mission
    // text for code 13 takes its 7 from j_fleet.
    fleet[1] = make_node({22, 0, -1, 32767, -32768, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 7, 0, 3, 9, 1, 42});
    fleet[3] = make_node({9, 9, 9});  // after the end: not written
    EXPECT_EQ(fleet_csv(fleet), std::string(csv_header) +
                             "1,1,3,4,2,4,5,1,2,0,0,0,0,0,0,\"None\",0,0,3,4,0,0\n"
                             "22,0,-1,32767,-32768,1,2,3,4,5,6,7,8,9,13,\"Join Fleet 7\",7,0,3,9,1,42\n");
}

TEST(FleetCsv, AnEmptyTableIsTheHeaderOnly) {
    fleet_table fleet{};
    EXPECT_EQ(fleet_csv(fleet), csv_header);
}

TEST(FleetCsv, AFullTableHasFiveHundredRows) {
    const std::string s = csv_export(empire_file, make_listing(listing_style::dash, many(520)).text, export_table::fleets);
    // 520 fleets are listed and 500 kept; with the header line that makes 501 line ends.
    EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 501);
    // The leading line feed ties the match to the start of a row. Fleet 500 has x = 500 % 100 = 0
    // and the default ships, and its Patrol mission gives code 3 with target 1, 2 and time 3.
    EXPECT_NE(s.find("\n500,1,0,4,2,4,5,1,2,0,0,0,0,0,3,\"Patrol sector\",0,0,1,2,3,0\n"), std::string::npos);
}

TEST(FleetCsv, ExportFleetsOnTheCommandLine) {
    const binary_run r = run_binary("--dir " + source_path("tests/fixtures/minimal") + " --export fleets");
    EXPECT_EQ(r.status, 0);
    // The same single fleet as in the first test, this time through the whole program: command
    // line, loader, model and export.
    EXPECT_EQ(r.out, "number,loc,xloc,yloc,speed,max_speed,ROE,BB,CA,DD,AR,TT,SC,ET,mission,mission_text,j_fleet,starbase,"
                     "xend,yend,time,range\n1,1,3,4,2,4,5,1,2,0,0,0,0,0,0,\"None\",0,0,3,4,0,0\n");
}

TEST(FleetCsv, ExportWithoutEmpireTxtIsTheFatalError) {
    temp_dir dir;
    const binary_run r = run_binary("--dir " + dir.path() + " --export fleets");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");  // the table alone goes to stdout; the stop's text is an error
    // Position 0 requires the error text to begin with these lines; what follows them is left
    // open.
    EXPECT_EQ(r.err.find("vantor: there is no empire.txt in the turn directory\nError in init on line 175\n\n"), 0u)
        << r.err;
}

// Each listing against a table worked out apart from the loader.
TEST(FleetCsv, ExportOfTheSampleListings) {
    // The demo listings in dash and box style share one expected file, so the export must not
    // depend on the style.
    const struct { const char* dir; const char* expected; } cases[] = {
        {"tests/fixtures/fleets_dash", "tests/fixtures/fleets_dash/fleets.csv"},
        {"tests/fixtures/fleets_box", "tests/fixtures/fleets_box/fleets.csv"},
        {"examples/demo", "tests/fixtures/expected/demo-fleets.csv"},
        {"examples/demo-box", "tests/fixtures/expected/demo-fleets.csv"},
    };
    for (auto c : cases) {
        const binary_run r = run_binary("--dir " + source_path(c.dir) + " --export fleets");
        EXPECT_EQ(r.status, 0) << c.dir;
        const std::string expected = read_file(source_path(c.expected));
        // An empty expected text would match a program that printed nothing, so it is ruled out
        // before the comparison.
        ASSERT_FALSE(expected.empty()) << c.expected;
        EXPECT_EQ(r.out, expected) << c.dir;
    }
}

}  // namespace
}  // namespace vantor::test
