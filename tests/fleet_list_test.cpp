// "Find/List fleets": the paging steps, the sort orders and the ranges as pure
// functions; the frame, buttons, headings and rows pixel by pixel; and whole runs
// through the Fleet menu: paging, sorting, "Range", the row highlight, and the
// chosen fleet marked on the map when the list closes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/colors.h"
#include "data/fleet.h"
#include "data/turn_file.h"
#include "fleet/fleet_list.h"
#include "platform/surface.h"
#include "support/empire_listing.h"
#include "support/file_bytes.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/minimal_turn.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_hand.h"
#include "support/test_support.h"
#include "ui/mouse.h"

namespace vantor::test {
namespace {

// ---- fleets and colours -------------------------------------------------------

// The list shows 30 rows a page.
constexpr int page_rows = 30;

// Fleets numbered 1..n, all at (2, 2) with no orders; the rest of the table unused.
void fill_fleets(fleet_table& fleet, int n) {
    for (int k = 0; k < max_fleets; ++k) fleet[k] = node{};
    for (int k = 0; k < n; ++k) {
        fleet[k].number = short(k + 1);
        fleet[k].xloc = fleet[k].yloc = fleet[k].xend = fleet[k].yend = 2;
    }
}

std::vector<int> numbers(const fleet_table& fleet, int n) {
    std::vector<int> v;
    for (int k = 0; k < n; ++k) v.push_back(fleet[k].number);
    return v;
}

// Mission colours chosen so that rows of different missions differ; flat 55 and 61
// (which missions 5 and 11 do not use) hold white as a decoy.
constexpr short mission_entries[16] = {1, 2, 3, 4, 5, 15, 6, 8, 9, 10, 11, 15, 12, 13, 14, 3};
// The colour of each code's row as the table of missions gives it (5 takes 4's, 11 takes 10's).
constexpr short expected_mission_colour[16] = {1, 2, 3, 4, 5, 5, 6, 8, 9, 10, 11, 11, 12, 13, 14, 3};

void fill_colors(color_pairs& colors) {
    for (int p = 0; p < stored_pair_count; ++p) {
        colors[p][0] = short(p % 15 + 1);
        colors[p][1] = short((p + 7) % 15 + 1);
    }
    for (int m = 0; m < 16; ++m) flat_color(colors, 50 + m) = mission_entries[m];  // the mission colours, flat 50-65
    store_geometry(colors, geometry_of(tier18));
}

std::string colors_cfg() {
    color_pairs colors{};
    fill_colors(colors);
    return colors_file_text(colors);
}

// ---- paging -------------------------------------------------------------------

struct paging_case {
    int used, top, down, up;  // "Pg Down" and "Pg Up" from top
};

void PrintTo(const paging_case& c, std::ostream* out) { *out << c.used << " used, top " << c.top; }

class Paging : public ::testing::TestWithParam<paging_case> {};

TEST_P(Paging, PgDownStepsToTheLastFullPageAndPgUpGoesBack30) {
    const paging_case& c = GetParam();
    static fleet_table fleet;
    fill_fleets(fleet, c.used);
    EXPECT_EQ(page_down_top(fleet, c.top), c.down);
    EXPECT_EQ(page_up_top(c.top), c.up);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Paging,
    ::testing::Values(paging_case{45, 0, 15, 0}, paging_case{45, 15, 15, 0},   //
                      paging_case{100, 0, 29, 0}, paging_case{100, 29, 58, 0},  //
                      paging_case{100, 58, 70, 28}, paging_case{100, 70, 70, 40},
                      paging_case{31, 0, 1, 0}, paging_case{30, 0, 0, 0}, paging_case{29, 0, 0, 0},
                      paging_case{0, 0, 0, 0}, paging_case{500, 0, 29, 0}, paging_case{500, 464, 470, 434},
                      paging_case{500, 470, 470, 440}));

TEST(Paging, FiveHundredFleetsPageThroughToRecord499) {
    static fleet_table fleet;
    fill_fleets(fleet, max_fleets);
    int top = 0;
    std::vector<int> tops;
    for (int press = 0; press < 20; ++press) tops.push_back(top = page_down_top(fleet, top));
    EXPECT_EQ(tops[15], 464);
    EXPECT_EQ(tops[16], 470);
    EXPECT_EQ(tops.back(), 470);
    EXPECT_EQ(top + page_rows - 1, 499);  // the bottom row of the last page
}

// A record whose number is 0 ends the table, even the first: nothing after it is a fleet.
TEST(Paging, AZeroNumberEndsTheTable) {
    static fleet_table fleet;
    fill_fleets(fleet, 60);
    fleet[31].number = 0;
    EXPECT_TRUE(is_used(fleet, 30));
    EXPECT_FALSE(is_used(fleet, 31));
    EXPECT_FALSE(is_used(fleet, 32));
    EXPECT_EQ(page_down_top(fleet, 0), 1);
    fleet[0].number = 0;
    EXPECT_FALSE(is_used(fleet, 0));
    EXPECT_EQ(page_down_top(fleet, 0), 0);
    EXPECT_FALSE(is_used(fleet, -1));
    EXPECT_FALSE(is_used(fleet, 500));
}

// ---- sorts --------------------------------------------------------------------

struct keyed {
    short number, xloc, yloc, xend, yend, time, mission, range;
};

void fill_keyed(fleet_table& fleet, const std::vector<keyed>& rows) {
    fill_fleets(fleet, 0);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const keyed& r = rows[k];
        node& f = fleet[k];
        f.number = r.number;
        f.xloc = r.xloc, f.yloc = r.yloc, f.xend = r.xend, f.yend = r.yend;
        f.time = r.time, f.mission = r.mission, f.range = r.range;
    }
}

struct sort_case {
    const char* name;
    sort_key key;
    std::vector<keyed> rows;
    std::vector<int> order;  // numbers after the sort
};

void PrintTo(const sort_case& c, std::ostream* out) { *out << c.name; }

class Sorts : public ::testing::TestWithParam<sort_case> {};

TEST_P(Sorts, AscendingAndTiesKeepTheirOrder) {
    const sort_case& c = GetParam();
    static fleet_table fleet;
    fill_keyed(fleet, c.rows);
    sort_fleets(fleet, c.key);
    EXPECT_EQ(numbers(fleet, int(c.rows.size())), c.order);
    EXPECT_EQ(fleet[c.rows.size()].number, 0);
}

//            number xloc yloc xend yend time mission range
INSTANTIATE_TEST_SUITE_P(
    Orders, Sorts,
    ::testing::Values(
        sort_case{"IdNegativeFirst", sort_key::id,
                  {{5, 0, 0, 0, 0, 0, 0, 0}, {-2, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0}, {12, 0, 0, 0, 0, 0, 0, 0}},
                  {-2, 3, 5, 12}},
        sort_case{"LocationXThenY", sort_key::location,
                  {{1, 9, 1, 0, 0, 0, 0, 0}, {2, 4, 8, 0, 0, 0, 0, 0}, {3, 4, 2, 0, 0, 0, 0, 0}, {4, 1, 20, 0, 0, 0, 0, 0}},
                  {4, 3, 2, 1}},
        sort_case{"LocationSameCellKeepsOrder", sort_key::location,
                  {{4, 5, 5, 0, 0, 0, 0, 0}, {1, 2, 2, 0, 0, 0, 0, 0}, {3, 5, 5, 0, 0, 0, 0, 0}, {2, 5, 5, 0, 0, 0, 0, 0}},
                  {1, 4, 3, 2}},
        // Same xend: the earlier arrival first, whatever its yend.
        sort_case{"DestinationXendTimeYend", sort_key::destination,
                  {{1, 0, 0, 8, 1, 5, 0, 0}, {2, 0, 0, 8, 9, 2, 0, 0}, {3, 0, 0, 3, 4, 9, 0, 0},
                   {4, 0, 0, 8, 3, 2, 0, 0}, {5, 0, 0, 8, 3, 2, 0, 0}},
                  {3, 4, 5, 2, 1}},
        sort_case{"MissionThenTime", sort_key::mission,
                  {{1, 0, 0, 0, 0, 3, 13, 0}, {2, 0, 0, 0, 0, 1, 4, 0}, {3, 0, 0, 0, 0, 0, 13, 0},
                   {4, 0, 0, 0, 0, 1, 4, 0}, {5, 0, 0, 0, 0, 0, 0, 0}},
                  {5, 2, 4, 3, 1}},
        sort_case{"Range", sort_key::range,
                  {{1, 0, 0, 0, 0, 0, 0, 4}, {2, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 4}, {4, 0, 0, 0, 0, 0, 0, 1}},
                  {2, 4, 1, 3}},
        sort_case{"EmptyTable", sort_key::id, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sorts, EqualNumbersKeepTheirOrder) {
    static fleet_table fleet;
    fill_keyed(fleet, {{7, 1, 0, 0, 0, 0, 0, 0}, {3, 2, 0, 0, 0, 0, 0, 0}, {7, 3, 0, 0, 0, 0, 0, 0}, {3, 4, 0, 0, 0, 0, 0, 0}});
    sort_fleets(fleet, sort_key::id);
    const int xloc[] = {2, 4, 1, 3};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(fleet[k].xloc, xloc[k]) << "record " << k;
}

TEST(Sorts, LocationTwiceGivesTheSameOrder) {
    static fleet_table fleet;
    fill_keyed(fleet, {{1, 3, 3, 0, 0, 0, 0, 0}, {2, 1, 1, 0, 0, 0, 0, 0}, {3, 3, 3, 0, 0, 0, 0, 0}, {4, 1, 1, 0, 0, 0, 0, 0}});
    sort_fleets(fleet, sort_key::location);
    const std::vector<int> once = numbers(fleet, 4);
    sort_fleets(fleet, sort_key::location);
    EXPECT_EQ(numbers(fleet, 4), once);
    EXPECT_EQ(once, (std::vector<int>{2, 4, 1, 3}));
}

// Nothing after the first zero number is a fleet, so a sort never moves it in front.
TEST(Sorts, RecordsAfterTheEndStayWhereTheyAre) {
    static fleet_table fleet;
    fill_keyed(fleet, {{9, 0, 0, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 0, 0}});
    fleet[3].number = 1;  // behind the zero record 2
    sort_fleets(fleet, sort_key::id);
    EXPECT_EQ(numbers(fleet, 4), (std::vector<int>{8, 9, 0, 1}));

    fill_keyed(fleet, {{0, 0, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0}});
    sort_fleets(fleet, sort_key::id);
    EXPECT_EQ(numbers(fleet, 3), (std::vector<int>{0, 4, 2}));
}

// ---- ranges -------------------------------------------------------------------

struct range_case {
    short ox, oy, x, y, range;
};

class Ranges : public ::testing::TestWithParam<range_case> {};

TEST_P(Ranges, AlongAnAxisTheDifferenceElseTheTruncatedRoot) {
    const range_case& c = GetParam();
    node f{};
    f.number = 1;
    f.xloc = c.x;
    f.yloc = c.y;
    EXPECT_EQ(fleet_range(c.ox, c.oy, f), c.range) << c.ox << "," << c.oy << " to " << c.x << "," << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ranges,
    ::testing::Values(range_case{5, 5, 5, 5, 0}, range_case{5, 5, 5, 12, 7}, range_case{5, 12, 5, 5, 7},
                      range_case{2, 9, 20, 9, 18}, range_case{20, 9, 2, 9, 18}, range_case{1, 1, 4, 5, 5},
                      range_case{1, 1, 2, 2, 1}, range_case{0, 0, 2, 3, 3}, range_case{10, 10, 1, 1, 12},
                      range_case{0, 0, 45, 45, 63}, range_case{0, 0, 44, 45, 62},
                      // Coordinates of a damaged listing: no overflow, no negative range.
                      range_case{0, 0, SHRT_MIN, 0, SHRT_MAX}, range_case{SHRT_MAX, 0, SHRT_MIN, 0, SHRT_MAX},
                      range_case{0, 0, 30000, 30000, SHRT_MAX}, range_case{0, 0, 200, 200, 282}));

TEST(Ranges, APickedCellSetsEveryRangeAndSortsByIt) {
    static fleet_table fleet;
    fill_keyed(fleet, {{1, 8, 9, 0, 0, 0, 0, 0}, {2, 5, 1, 0, 0, 0, 0, 0}, {3, 5, 5, 0, 0, 0, 0, 0},
                       {4, 1, 5, 0, 0, 0, 0, 0}, {5, 6, 6, 0, 0, 0, 0, 0}});
    fleet[6] = fleet[0];  // behind the end: never given a range
    fleet[6].range = 99;
    pick_result origin{pick_status::chosen, 5, 5, 175, 339};
    EXPECT_TRUE(sort_by_range_from(fleet, origin));
    EXPECT_EQ(numbers(fleet, 5), (std::vector<int>{3, 5, 2, 4, 1}));
    const short ranges[] = {0, 1, 4, 4, 5};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(fleet[k].range, ranges[k]) << "record " << k;
    EXPECT_EQ(fleet[6].range, 99);
}

TEST(Ranges, APickThatChoseNothingLeavesRangesAndOrder) {
    static fleet_table fleet;
    fill_keyed(fleet, {{1, 8, 9, 0, 0, 0, 0, 7}, {2, 5, 1, 0, 0, 0, 0, 3}, {3, 5, 5, 0, 0, 0, 0, 9}});
    for (pick_status s : {pick_status::nothing_chosen, pick_status::cancelled}) {
        EXPECT_FALSE(sort_by_range_from(fleet, pick_result{s, 5, 5, 0, 0}));
        EXPECT_EQ(numbers(fleet, 3), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(fleet[0].range, 7);
        EXPECT_EQ(fleet[1].range, 3);
        EXPECT_EQ(fleet[2].range, 9);
    }
}

// ---- orders and row colours -----------------------------------------------------

struct orders_case {
    short mission, starbase, j_fleet;
    const char* text;
};

TEST(Rows, OrdersTextAndColourByMission) {
    const orders_case cases[] = {
        {0, 0, 0, "None"},          {1, 0, 0, "Move"},         {2, 0, 0, "Seek Home"},
        {3, 0, 0, "Patrol sector"}, {4, 7, 0, "Guard Star 7"}, {5, 7, 0, "Guard World"},
        {6, 0, 0, "Bombard"},       {7, 0, 0, "Invade"},       {8, 0, 0, "Blitz"},
        {9, 0, 0, "View a world"},  {10, 0, 0, "Scout Sector"}, {11, 0, 0, "Scout World"},
        {12, 0, 0, "Colonize"},     {13, 0, 12, "Join Fleet 12"}, {14, 0, 0, "Rendezvous"},
        {15, 0, 0, "Salvage"},      {4, -3, 0, "Guard Star -3"}, {13, 5, 120, "Join Fleet 120"},
    };
    color_pairs colors{};
    fill_colors(colors);
    for (const orders_case& c : cases) {
        node f{};
        f.number = 1;
        f.mission = c.mission;
        f.starbase = c.starbase;
        f.j_fleet = c.j_fleet;
        EXPECT_EQ(orders_text(f), c.text);
        EXPECT_EQ(row_color(f, colors), expected_mission_colour[c.mission]) << "mission " << c.mission;
    }
}

// A code no listing gives: no orders of its own, and white, never a table entry.
TEST(Rows, MissionOutsideTheCodesIsWhiteWithoutOrders) {
    color_pairs colors{};
    fill_colors(colors);
    for (short m : {short(16), short(-1), short(100), short(SHRT_MIN), short(SHRT_MAX)}) {
        node f{};
        f.number = 1;
        f.mission = m;
        EXPECT_EQ(orders_text(f), "") << m;
        EXPECT_EQ(row_color(f, colors), WHITE) << m;
    }
}

// ---- the frame and the rows, drawn -----------------------------------------------

class Drawing : public vantor_test {};

int row_y(int r) { return 120 + 10 * r; }

// Every pixel of the row's text band light grey.
bool row_blank(const frame& f, int r) {
    for (int y = row_y(r); y < row_y(r) + 8; ++y)
        for (int x = 9; x <= 629; ++x)
            if (at(f, x, y) != LIGHTGRAY) {
                ADD_FAILURE() << "row " << r << " not blank at " << x << "," << y;
                return false;
            }
    return true;
}

struct list_button_place {
    int x1, y1, x2, y2, tx, ty;
    const char* label;
};
constexpr list_button_place buttons[] = {
    {22, 50, 106, 69, 48, 57, "Pg Up"},          {107, 50, 191, 69, 121, 57, "Pg Down"},
    {192, 50, 276, 69, 226, 57, "ID"},           {277, 50, 361, 69, 287, 57, "Location"},
    {362, 50, 456, 69, 366, 57, "Destination"}, {457, 50, 531, 69, 468, 57, "Mission"},
    {532, 50, 617, 69, 536, 57, "Range"},
};

// The whole list as it opens: frame, buttons, headings.
void expect_list_frame(const frame& f) {
    expect_outline(f, 5, 26, 633, 424, WHITE);
    expect_outline(f, 6, 27, 632, 423, BLUE);
    expect_outline(f, 7, 28, 631, 422, LIGHTBLUE);
    expect_outline(f, 8, 29, 630, 421, BLACK);
    for (const auto& b : buttons) expect_button(f, b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, BLUE, button_look::raised);
    const struct { int x; const char* text; } headings[] = {
        {10, " #"}, {38, "Sector"}, {93, "MPH"}, {120, "Max"}, {155, "ROE"}, {194, "Orders"}, {292, "Dest"},
        {334, "ETA"}, {365, "BB"}, {403, "CA"}, {441, "DD"}, {479, "TT"}, {517, "AR"}, {555, "SC"}, {593, "ET"},
    };
    for (const auto& h : headings) expect_text(f, h.x, 100, h.text, BLUE, LIGHTGRAY);
    // The face above the buttons and between them and the headings.
    for (int x = 9; x <= 629; ++x) {
        ASSERT_EQ(at(f, x, 30), LIGHTGRAY) << x;
        ASSERT_EQ(at(f, x, 80), LIGHTGRAY) << x;
    }
}

TEST_F(Drawing, BoxFrameButtonsAndHeadings) {
    install_test_hand();
    draw_box();
    expect_list_frame(screen());
    EXPECT_EQ(at(screen(), 4, 25), BLACK);  // nothing outside the box
    EXPECT_EQ(at(screen(), 634, 425), BLACK);
}

struct row_case {
    const char* name;
    node f;
    std::vector<std::pair<int, std::string>> texts;  // x, text
    std::vector<int> empty_columns;                  // ship-count columns left empty
};

TEST_F(Drawing, RowTextsEachInItsMissionColour) {
    //   number loc xloc yloc speed max ROE BB CA DD AR TT SC ET mission j_fleet starbase xend yend time range
    const row_case cases[] = {
        {"NoOrders", {1, 1, 3, 4, 2, 4, 5, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0},
         {{10, "1"}, {42, "3"}, {62, "4"}, {101, "2"}, {128, "4"}, {150, "5"}, {174, "None"}, {290, "3"}, {309, "4"},
          {340, "0"}, {365, "1"}, {403, "2"}},
         {441, 479, 517, 555, 593}},
        {"GuardStar", {12, 1, 12, 14, 0, 6, 9, 0, 0, 12, 0, 0, 0, 0, 4, 0, 7, 12, 14, 0, 0},
         {{10, "12"}, {42, "12"}, {62, "14"}, {101, "0"}, {128, "6"}, {150, "9"}, {174, "Guard Star 7"}, {290, "12"},
          {309, "14"}, {340, "0"}, {441, "12"}},
         {365, 403, 479, 517, 555, 593}},
        {"JoinFleet", {205, 0, 3, 9, 3, 5, 0, 0, 0, 0, 4, 3, 1, 2, 13, 12, 0, 3, 9, 2, 0},
         {{10, "205"}, {174, "Join Fleet 12"}, {290, "3"}, {309, "9"}, {340, "2"}, {479, "3"}, {517, "4"}, {555, "1"},
          {593, "2"}},
         {365, 403, 441}},
        // TT stands before AR; a negative count keeps its sign; negative coordinates too.
        {"NegativeNumbers", {7, 0, -2, 40, -1, 5, -9, -3, 0, 0, 0, -12, 0, 0, 11, 0, 0, -5, 6, -1, 0},
         {{10, "7"}, {42, "-2"}, {62, "40"}, {101, "-1"}, {150, "-9"}, {174, "Scout World"}, {290, "-5"}, {309, "6"},
          {340, "-1"}, {365, "-3"}, {479, "-12"}},
         {403, 441, 517, 555, 593}},
        {"Salvage", {3100, 0, 45, 45, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 15, 0, 0, 44, 1, 12, 0},
         {{10, "3100"}, {174, "Salvage"}, {290, "44"}, {309, "1"}, {340, "12"}, {593, "1"}},
         {365, 403, 441, 479, 517, 555}},
        {"OutsideTheCodes", {9, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 21, 0, 0, 2, 2, 3, 0},
         {{10, "9"}, {290, "2"}, {340, "3"}, {365, "1"}},
         {403}},
    };
    color_pairs colors{};
    fill_colors(colors);
    static fleet_table fleet;
    fill_fleets(fleet, 0);
    for (std::size_t k = 0; k < std::size(cases); ++k) fleet[k] = cases[k].f;
    reset_surface();
    print_fleet(fleet, 0, colors);
    const frame& f = screen();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const row_case& c = cases[k];
        SCOPED_TRACE(c.name);
        const int y = row_y(int(k));
        const int colour = c.f.mission >= 0 && c.f.mission <= 15 ? expected_mission_colour[c.f.mission] : int(WHITE);
        for (const auto& [x, text] : c.texts) expect_text(f, x, y, text, colour, LIGHTGRAY);
        for (int x : c.empty_columns) expect_text(f, x, y, "  ", colour, LIGHTGRAY);
    }
    // The orders of a code outside 0-15 are empty.
    expect_text(f, 174, row_y(5), "             ", WHITE, LIGHTGRAY);
    for (int r = int(std::size(cases)); r < page_rows; ++r) row_blank(f, r);
}

TEST_F(Drawing, PageFromTheTopAndBeyondTheLastFleet) {
    color_pairs colors{};
    fill_colors(colors);
    static fleet_table fleet;
    fill_fleets(fleet, 45);
    reset_surface();
    print_fleet(fleet, 15, colors);
    expect_text(screen(), 10, row_y(0), "16", expected_mission_colour[0], LIGHTGRAY);
    expect_text(screen(), 10, row_y(29), "45", expected_mission_colour[0], LIGHTGRAY);

    print_fleet(fleet, 45, colors);
    for (int r = 0; r < page_rows; ++r) row_blank(screen(), r);
    // The strips reach from y 120 to 420, nothing beyond.
    for (int x = 9; x <= 629; ++x) {
        EXPECT_EQ(at(screen(), x, 420), LIGHTGRAY);
        EXPECT_EQ(at(screen(), x, 421), BLACK);
        EXPECT_EQ(at(screen(), x, 119), BLACK);
    }
    EXPECT_EQ(at(screen(), 8, 200), BLACK);
    EXPECT_EQ(at(screen(), 630, 200), BLACK);
}

// A full table: the last page shows record 499 and never reads past it.
TEST_F(Drawing, FullTableLastPage) {
    color_pairs colors{};
    fill_colors(colors);
    static fleet_table fleet;
    fill_fleets(fleet, max_fleets);
    reset_surface();
    print_fleet(fleet, 470, colors);
    expect_text(screen(), 10, row_y(29), "500", expected_mission_colour[0], LIGHTGRAY);
    print_fleet(fleet, 490, colors);
    expect_text(screen(), 10, row_y(9), "500", expected_mission_colour[0], LIGHTGRAY);
    for (int r = 10; r < page_rows; ++r) row_blank(screen(), r);
}

// ---- whole runs -------------------------------------------------------------------

// Tier 18 (the two planets of the minimal turn): the grid point of a cell.
int gx(int x) { return tier18.cw * x + tier18.xoff; }
int gy(int y) { return 479 - (tier18.ch * y + tier18.yoff); }

// A turn of the minimal map with the given fleets and our mission colours.
struct list_turn : minimal_turn {
    explicit list_turn(const std::vector<fleet_entry>& entries, listing_style style = listing_style::dash)
        : minimal_turn("colors.cfg", colors_cfg()) {
        dir.write("empire.txt", make_listing(style, entries).text);
    }
};

fleet_entry fleet_at(int number, int x, int y, const std::string& mission = "No standing orders;  Travel Time: None") {
    fleet_entry e;
    e.number = number;
    e.x = x;
    e.y = y;
    e.mission = mission;
    return e;
}

std::vector<fleet_entry> numbered_fleets(int n) {
    std::vector<fleet_entry> v;
    for (int k = 1; k <= n; ++k) v.push_back(fleet_at(k, 1 + k % 17, 1 + k % 13));
    return v;
}

hand_script open_list(mouse_button b = mouse_button::left) {
    hand_script s;
    s.close_welcome_box().click(200, 12, b).click(200, 70, b);
    return s;
}

// From row 0, one step down per move: the highlight follows and pulls the pointer
// back to its top edge, 118 + 10 x row.
hand_script& walk_to_row(hand_script& s, int row) {
    s.move(300, 120);
    for (int k = 0; k < row; ++k) s.move(300, 130 + 10 * k);
    return s;
}

int highlight_top(int row) { return 118 + 10 * row; }

frame plain_map_screen(const std::string& dir) {
    return run_headless(dir, hand_script().close_welcome_box().hold(10).text()).screen;
}

class ListRun : public vantor_test {};

TEST_F(ListRun, OpensFromTheFleetMenuWithTheFirstPage) {
    for (listing_style style : {listing_style::dash, listing_style::box}) {
        SCOPED_TRACE(style == listing_style::dash ? "dash" : "box");
        list_turn turn({fleet_at(1, 5, 5, "Move to System (10,5);  Travel Time: 3"),
                        fleet_at(2, 6, 2, "Guard Starbase 7 now in System (12,14);  Travel Time: None"),
                        fleet_at(3, 2, 8, "Join 12th Fleet now in Sector (3,9);  Travel Time: 2")});
        const run_result r = run_headless(turn.dir.path(), open_list().hold(20).text());
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.script_ran_out);
        expect_list_frame(r.screen);
        expect_text(r.screen, 10, row_y(0), "1", expected_mission_colour[1], LIGHTGRAY);
        expect_text(r.screen, 174, row_y(0), "Move", expected_mission_colour[1], LIGHTGRAY);
        expect_text(r.screen, 290, row_y(0), "10", expected_mission_colour[1], LIGHTGRAY);
        expect_text(r.screen, 174, row_y(1), "Guard Star 7", expected_mission_colour[4], LIGHTGRAY);
        expect_text(r.screen, 174, row_y(2), "Join Fleet 12", expected_mission_colour[13], LIGHTGRAY);
        expect_text(r.screen, 340, row_y(2), "2", expected_mission_colour[13], LIGHTGRAY);
        expect_text(r.screen, 365, row_y(2), "1", expected_mission_colour[13], LIGHTGRAY);  // BB=1
        expect_text(r.screen, 403, row_y(2), "2", expected_mission_colour[13], LIGHTGRAY);  // CA=2
        for (int row = 3; row < page_rows; ++row) row_blank(r.screen, row);
    }
}

TEST_F(ListRun, PagesDownAndUpAndFromAHighlightedRow) {
    list_turn turn(numbered_fleets(45));
    const std::string& d = turn.dir.path();
    hand_script s = open_list();
    s.click(148, 60).snapshot(d + "/down.png").click(64, 60).snapshot(d + "/up.png");
    walk_to_row(s, 3).click(148, 60, mouse_button::right).hold(10);
    const run_result r = run_headless(d, s.text());
    frame down{}, up{};
    ASSERT_TRUE(read_png(d + "/down.png", down));
    ASSERT_TRUE(read_png(d + "/up.png", up));
    const short blue = expected_mission_colour[0];
    expect_text(down, 10, row_y(0), "16", blue, LIGHTGRAY);
    expect_text(down, 10, row_y(29), "45", blue, LIGHTGRAY);
    expect_button(down, 107, 50, 191, 69, 121, 57, "Pg Down", BLUE, button_look::raised);
    expect_text(up, 10, row_y(0), "1", blue, LIGHTGRAY);
    expect_text(up, 10, row_y(29), "30", blue, LIGHTGRAY);
    // Row 3 was highlighted; "Pg Down" still pages from the top shown.
    expect_text(r.screen, 10, row_y(0), "16", blue, LIGHTGRAY);
    for (int x = 9; x <= 629; ++x) ASSERT_EQ(at(r.screen, x, highlight_top(3)), LIGHTGRAY) << x;
}

TEST_F(ListRun, PgDownDoesNothingWith30Fleets) {
    list_turn turn(numbered_fleets(30));
    const run_result r = run_headless(turn.dir.path(), open_list().click(148, 60).hold(10).text());
    expect_text(r.screen, 10, row_y(0), "1", expected_mission_colour[0], LIGHTGRAY);
    expect_text(r.screen, 10, row_y(29), "30", expected_mission_colour[0], LIGHTGRAY);
}

// The large sample's 471st fleet is the 510th, seeking home (pair 26's first colour in
// its colors.cfg, 3); its 500th the 540th, guarding a world (code 5: pair 27's first, 6).
TEST_F(ListRun, LargeSamplePagesToRecord499) {
    const std::string large = source_path("examples/large");
    static fleet_table fleet;
    turn_file f = file_of(read_file(large + "/empire.txt"));
    ASSERT_EQ(read_fleets(f, fleet).loaded, 500);
    hand_script s = open_list();
    for (int press = 0; press < 17; ++press) s.click(148, 60);
    const run_result r = run_headless(large, s.hold(10).text());
    expect_text(r.screen, 10, row_y(29), "540", BROWN, LIGHTGRAY);
    expect_text(r.screen, 10, row_y(0), "510", CYAN, LIGHTGRAY);
}

TEST_F(ListRun, HighlightFollowsThePointerAndGoesWhenItLeavesTheRows) {
    list_turn turn(numbered_fleets(40));
    const std::string& d = turn.dir.path();
    hand_script s = open_list();
    walk_to_row(s, 2).snapshot(d + "/row2.png");
    s.move(300, 113).snapshot(d + "/row1.png");  // up one row: above the highlight, below the headings
    s.move(300, 80).hold(10);                    // out of the rows, still in the box
    const run_result r = run_headless(d, s.text());
    frame row2{}, row1{};
    ASSERT_TRUE(read_png(d + "/row2.png", row2));
    ASSERT_TRUE(read_png(d + "/row1.png", row1));
    expect_outline(row2, 9, highlight_top(2), 629, highlight_top(2) + 10, BLACK);
    for (int x = 10; x < 629; ++x) ASSERT_EQ(at(row2, x, highlight_top(1)), LIGHTGRAY) << x;
    expect_outline(row1, 9, highlight_top(1), 629, highlight_top(1) + 10, BLACK);
    for (int x = 10; x < 629; ++x) ASSERT_EQ(at(row1, x, highlight_top(3)), LIGHTGRAY) << x;
    // Gone, and the list still open.
    for (int row = 0; row <= 30; ++row)
        for (int x = 10; x < 629; ++x) ASSERT_EQ(at(r.screen, x, highlight_top(row)), LIGHTGRAY) << x << " row " << row;
    expect_list_frame(r.screen);
}

class ListClick : public vantor_param_test<mouse_button> {};

TEST_P(ListClick, ARowClickClosesTheListAndMarksThatFleet) {
    list_turn turn({fleet_at(1, 2, 12, "Patrol Sector (9,10);  Travel Time: 1"),
                    fleet_at(2, 5, 5, "Move to System (10,5);  Travel Time: 3"),
                    fleet_at(3, 12, 2, "Invade world in System (12,6);  Travel Time: 2")});
    const frame map = plain_map_screen(turn.dir.path());
    hand_script s = open_list(GetParam());
    walk_to_row(s, 1).click(300, highlight_top(1), GetParam()).hold(10);
    const run_result r = run_headless(turn.dir.path(), s.text());
    EXPECT_EQ(r.status, 0);
    // Fleet 2 at (5, 5), bound for (10, 5): a horizontal line in its mission colour.
    const int x = gx(5), y = gy(5), ex = gx(10), ey = gy(5);
    const int move_colour = expected_mission_colour[1];
    // The white square first, then the line over its right edge.
    frame square = r.screen;
    square.pixel[y][x + 4] = WHITE;
    expect_outline(square, x - 4, y - 4, x + 4, y + 4, WHITE);
    EXPECT_EQ(at(r.screen, x + 4, y), move_colour);
    for (int px = x + 5; px <= ex; ++px) ASSERT_EQ(at(r.screen, px, y), move_colour) << px;
    EXPECT_EQ(at(r.screen, x, y), move_colour);
    expect_outline(r.screen, ex - 1, ey - 1, ex + 1, ey + 1, move_colour);
    // Everything else is the map as it started: the box is gone, the others unmarked.
    frame expected = map;
    for (int py = y - 4; py <= y + 4; ++py)
        for (int px = x - 4; px <= ex + 1; ++px) expected.pixel[py][px] = r.screen.pixel[py][px];
    expect_restored(expected, r.screen, 0, 0, 639, 479);
}

// The chosen fleet in a sector beyond the map, under the menu bar: the bar stays as it
// was, and the line to its destination on the map is drawn from the bar down.
TEST_P(ListClick, AFleetBeyondTheMapIsMarkedOnlyBelowTheMenuBar) {
    list_turn turn({fleet_at(1, 5, 20, "Move to System (5,3);  Travel Time: 3")});
    const frame map = plain_map_screen(turn.dir.path());
    hand_script s = open_list(GetParam());
    walk_to_row(s, 0).click(300, highlight_top(0), GetParam()).hold(10);
    const run_result r = run_headless(turn.dir.path(), s.text());
    EXPECT_EQ(r.status, 0);
    expect_restored(map, r.screen, 0, 0, 639, 24);
    const int move_colour = expected_mission_colour[1];
    for (int py = 25; py <= gy(3) - 2; ++py) ASSERT_EQ(at(r.screen, gx(5), py), move_colour) << py;
    expect_outline(r.screen, gx(5) - 1, gy(3) - 1, gx(5) + 1, gy(3) + 1, move_colour);
}

TEST_P(ListClick, ABlankRowClosesTheListWithoutAMark) {
    list_turn turn({fleet_at(1, 2, 12, "Patrol Sector (9,10);  Travel Time: 1"),
                    fleet_at(2, 5, 5, "Move to System (10,5);  Travel Time: 3")});
    const frame map = plain_map_screen(turn.dir.path());
    hand_script s = open_list(GetParam());
    walk_to_row(s, 4).click(300, highlight_top(4), GetParam()).hold(10);
    const run_result r = run_headless(turn.dir.path(), s.text());
    EXPECT_EQ(r.status, 0);
    expect_restored(map, r.screen, 0, 0, 639, 479);
}

INSTANTIATE_TEST_SUITE_P(BothButtons, ListClick, ::testing::Values(mouse_button::left, mouse_button::right),
                         [](const auto& info) { return std::string(button_word(info.param)); });

TEST_F(ListRun, LeavingTheBoxRestoresTheMapAndMarksNothing) {
    list_turn turn(numbered_fleets(5));
    const frame map = plain_map_screen(turn.dir.path());
    const run_result r = run_headless(turn.dir.path(), open_list().move(300, 450).hold(20).text());
    expect_restored(map, r.screen, 0, 0, 639, 479);
}

TEST_F(ListRun, SortButtonsReorderTheRows) {
    list_turn turn({fleet_at(1, 9, 1, "Move to System (4,2);  Travel Time: 3"),
                    fleet_at(2, 4, 8, "Move to System (8,3);  Travel Time: 1"),
                    fleet_at(3, 4, 2, "Move to System (4,9);  Travel Time: 1"),
                    fleet_at(4, 1, 20, "No standing orders;  Travel Time: None")});
    const std::string& d = turn.dir.path();
    hand_script s = open_list();
    s.click(320, 60).snapshot(d + "/location.png");
    s.click(410, 60).snapshot(d + "/destination.png");
    s.click(495, 60, mouse_button::right).snapshot(d + "/mission.png");
    s.click(234, 60).hold(10);
    const run_result r = run_headless(d, s.text());
    const struct { const char* file; std::vector<int> order; } shots[] = {
        {"location.png", {4, 3, 2, 1}},     // xloc, then yloc
        {"destination.png", {4, 3, 1, 2}},  // xend 1; xend 4 with time 1 before time 3; xend 8
        {"mission.png", {4, 3, 2, 1}},      // 0; then 1 by time, 3 and 2 (time 1) in their order
    };
    const int mission_of[] = {0, 1, 1, 1, 0};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.file);
        frame f{};
        ASSERT_TRUE(read_png(d + "/" + shot.file, f));
        for (int row = 0; row < 4; ++row) {
            const int n = shot.order[row];
            expect_text(f, 10, row_y(row), std::to_string(n), expected_mission_colour[mission_of[n]], LIGHTGRAY);
        }
    }
    for (int n = 1; n <= 4; ++n)
        expect_text(r.screen, 10, row_y(n - 1), std::to_string(n), expected_mission_colour[mission_of[n]], LIGHTGRAY);
    expect_list_frame(r.screen);  // every button raised with its own label again
}

// The pointer's state at each poll, and what the screen shows then.
struct watched_list {
    bool saw_prompt = false;
    bool pointer_shown_at_prompt = true;
    bool saw_sorting = false;
    bool pointer_hidden_while_sorting = true;
    frame sorting{};
};

bool prompt_is_up() {
    for (int y = 10; y < 18; ++y)
        for (int x = 394; x < 498; ++x)
            if (get_pixel(x, y) == RED) return true;
    return false;
}

// "ID" raised again but with dark grey glyphs on its face: "sorting".
bool id_says_sorting() {
    if (get_pixel(200, 50) != WHITE) return false;
    for (int y = 57; y < 65; ++y)
        for (int x = 208; x < 264; ++x)
            if (get_pixel(x, y) == DARKGRAY) return true;
    return false;
}

// Runs the list itself on our own table, in a turn directory of the minimal map.
run_result run_list(const std::string& dir, fleet_table& fleet, color_pairs& colors, const hand_script& s,
                    watched_list* watch = nullptr, int* result = nullptr) {
    in_directory here(dir);
    poll_hook hook;
    if (watch)
        hook = [watch](const pointer_model& p) {
            if (prompt_is_up()) {
                watch->saw_prompt = true;
                watch->pointer_shown_at_prompt &= p.visible();
            }
            if (!watch->saw_sorting && id_says_sorting()) {
                watch->saw_sorting = true;
                watch->pointer_hidden_while_sorting = !p.visible();
                watch->sorting = screen();
            }
        };
    // The list's first poll comes before it places the pointer: a step for it to take.
    return run_scripted(
        hand_script().move(300, 50).text() + s.text(),
        [&] {
            mouse_on();  // as the Fleet menu leaves it
            const int k = locate_a_fleet(fleet, colors);
            if (result) *result = k;
        },
        64, hook);
}

std::vector<fleet_entry> range_fleets() {
    return {fleet_at(1, 8, 9), fleet_at(2, 5, 1), fleet_at(3, 5, 5), fleet_at(4, 1, 5), fleet_at(5, 6, 6),
            fleet_at(6, 7, 8)};
}

TEST_F(ListRun, RangeFromAPickedSectorThenIdKeepsTheRanges) {
    list_turn turn(range_fleets());
    const std::string& d = turn.dir.path();
    hand_script s;
    s.close_welcome_box().click(200, 12).click(200, 70).click(570, 60);
    s.click(gx(5) + 3, gy(5) - 2, mouse_button::right).hold(10).snapshot(d + "/range.png");
    s.click(234, 60).hold(10);
    const run_result r = run_headless(d, s.text());
    frame range{};
    ASSERT_TRUE(read_png(d + "/range.png", range));
    expect_list_frame(r.screen);
    // Origin (5, 5) on the face of "Range", blue.
    expect_text(range, 580, 57, "5", BLUE, LIGHTGRAY);
    expect_text(range, 600, 57, "5", BLUE, LIGHTGRAY);
    // Ranges 0 (3), 1 (5), 3 (6: sqrt 13), 4 (2 and 4, in their old order), 5 (1).
    const int order[] = {3, 5, 6, 2, 4, 1};
    for (int row = 0; row < 6; ++row)
        expect_text(range, 10, row_y(row), std::to_string(order[row]), expected_mission_colour[0], LIGHTGRAY);
    // After "ID": the origin is gone from the button, the rows by number.
    for (int y = 52; y <= 67; ++y)
        for (int x = 580; x <= 615; ++x) ASSERT_EQ(at(r.screen, x, y), LIGHTGRAY) << x << "," << y;
    for (int row = 0; row < 6; ++row)
        expect_text(r.screen, 10, row_y(row), std::to_string(row + 1), expected_mission_colour[0], LIGHTGRAY);
}

TEST_F(ListRun, RangePickShowsThePointerAndTheRangesStayAfterASort) {
    list_turn turn({});
    static fleet_table fleet;
    {
        turn_file f = file_of(make_listing(listing_style::dash, range_fleets()).text);
        read_fleets(f, fleet);
    }
    color_pairs colors{};
    fill_colors(colors);
    watched_list watch;
    hand_script s;
    s.click(570, 60).click(gx(5), gy(5)).hold(10).click(234, 60).move(300, 450).hold(10);
    int result = -1;
    const run_result r = run_list(turn.dir.path(), fleet, colors, s, &watch, &result);
    EXPECT_TRUE(watch.saw_prompt);
    EXPECT_TRUE(watch.pointer_shown_at_prompt);
    ASSERT_TRUE(watch.saw_sorting);
    EXPECT_TRUE(watch.pointer_hidden_while_sorting);
    expect_button(watch.sorting, 192, 50, 276, 69, 208, 57, "sorting", DARKGRAY, button_look::raised);
    EXPECT_EQ(numbers(fleet, 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const short ranges[] = {5, 4, 0, 4, 1, 3};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(fleet[k].range, ranges[k]) << "fleet " << k + 1;
    EXPECT_EQ(r.status, 0) << r.console;
    EXPECT_EQ(result, 0);  // nothing selected: the page top
    EXPECT_EQ(mouse_pointer().x(), 300);
    EXPECT_EQ(mouse_pointer().y(), 0);
    (void)r;
}

TEST_F(ListRun, SelectedIndexIsReturnedAndAnOddMissionIsMarkedWhite) {
    list_turn turn({});
    static fleet_table fleet;
    fill_fleets(fleet, 3);
    fleet[2].xloc = 5, fleet[2].yloc = 5, fleet[2].xend = 10, fleet[2].yend = 5;
    fleet[2].mission = 40;  // no such code
    color_pairs colors{};
    fill_colors(colors);
    hand_script s;
    walk_to_row(s, 2).click(300, highlight_top(2)).hold(10);
    int result = -1;
    const run_result r = run_list(turn.dir.path(), fleet, colors, s, nullptr, &result);
    EXPECT_EQ(result, 2);
    const int x = gx(5), y = gy(5), ex = gx(10);
    expect_outline(r.screen, x - 4, y - 4, x + 4, y + 4, WHITE);
    for (int px = x + 5; px < ex; ++px) ASSERT_EQ(at(r.screen, px, y), WHITE) << px;
    expect_outline(r.screen, ex - 1, y - 1, ex + 1, y + 1, WHITE);
}

// An empty table: a blank page, nothing pages or sorts, a row click marks nothing.
TEST_F(ListRun, EmptyTable) {
    list_turn turn({});
    static fleet_table fleet;
    fill_fleets(fleet, 0);
    color_pairs colors{};
    fill_colors(colors);
    hand_script s;
    s.click(148, 60).click(234, 60).snapshot(turn.dir.path() + "/empty.png");
    walk_to_row(s, 1).click(300, highlight_top(1)).hold(10);
    int result = -1;
    const run_result r = run_list(turn.dir.path(), fleet, colors, s, nullptr, &result);
    frame empty{};
    ASSERT_TRUE(read_png(turn.dir.path() + "/empty.png", empty));
    for (int row = 0; row < page_rows; ++row) row_blank(empty, row);
    EXPECT_EQ(result, 1);  // the blank row's index, not a fleet
    // No mark: only the map's dots and planets inside the union of the cell boxes.
    for (int y = 26; y <= 424; ++y)
        for (int x = 5; x <= 633; ++x)
            if (at(r.screen, x, y) == WHITE) {
                const bool planet_cell = (std::abs(x - gx(3)) <= 4 && std::abs(y - gy(4)) <= 4) ||
                                         (std::abs(x - gx(7)) <= 4 && std::abs(y - gy(9)) <= 4);
                ASSERT_TRUE(planet_cell) << "white at " << x << "," << y;
            }
}

}  // namespace
}  // namespace vantor::test
