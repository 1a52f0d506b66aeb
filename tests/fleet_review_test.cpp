// "Review a fleet": the three lines of a fleet, and the details panel over a map on
// which the test has drawn the fleet marks itself, reached through the Fleet menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/fleet.h"
#include "fleet/fleet_menu.h"
#include "fleet/fleet_review.h"
#include "platform/font8x8.h"
#include "platform/surface.h"
#include "program/init.h"
#include "map/marks.h"
#include "support/empire_listing.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"
#include "ui/mouse.h"

// The fleets of the cases name only the fields they are about; the rest are 0.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vantor::test {
namespace {

// ---- The three lines -------------------------------------------------------------

struct line_case {
    // Becomes the last part of the test's name through case_name, so within one suite it must be
    // unique and made of letters, digits and underscores, as GoogleTest demands.
    const char* name;
    node f;
    std::string line;
};

// GoogleTest finds this overload by argument type when it reports a parameter. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const line_case& c, std::ostream* out) { *out << c.name; }

std::string case_name(const testing::TestParamInfo<line_case>& info) { return info.param.name; }

class IdentityLine : public testing::TestWithParam<line_case> {};

TEST_P(IdentityLine, NumberPlaceSpeedsAndRoe) { EXPECT_EQ(fleet_identity_line(GetParam().f), GetParam().line); }

// The two places are written differently: a system gives "(12,34)", a sector "( 5,6)" with a blank
// after the parenthesis. The loc of -3 shows that the choice is "zero or not zero" and not "one or
// not one".
INSTANTIATE_TEST_SUITE_P(
    Fleets, IdentityLine,
    testing::Values(
        line_case{"AtASolarSystem",
                  {.number = 12, .loc = 1, .xloc = 12, .yloc = 34, .speed = 3, .max_speed = 5, .ROE = 2},
                  "12th Fleet;  Solar System at  (12,34);  Speed: 3;  Maximum Speed: 5;  ROE: 2"},
        line_case{"InASectorABlankAfterTheParenthesis",
                  {.number = 1, .loc = 0, .xloc = 5, .yloc = 6, .speed = 0, .max_speed = 4, .ROE = 0},
                  "1st Fleet;  Sector  ( 5,6);  Speed: 0;  Maximum Speed: 4;  ROE: 0"},
        line_case{"AnyLocOtherThanZeroIsASystem",
                  {.number = 2, .loc = -3, .xloc = 0, .yloc = 0, .speed = 1, .max_speed = 1, .ROE = 9},
                  "2nd Fleet;  Solar System at  (0,0);  Speed: 1;  Maximum Speed: 1;  ROE: 9"},
        line_case{"NegativeNumbers",
                  {.number = 3, .loc = 0, .xloc = -4, .yloc = -17, .speed = -1, .max_speed = -2, .ROE = -3},
                  "3rd Fleet;  Sector  ( -4,-17);  Speed: -1;  Maximum Speed: -2;  ROE: -3"}),
    case_name);

class ContentsLine : public testing::TestWithParam<line_case> {};

TEST_P(ContentsLine, EveryCountThatIsNotZero) { EXPECT_EQ(fleet_contents_line(GetParam().f), GetParam().line); }

// Designated initializers have to follow the order of the record, where AR comes before TT, but
// the line prints TT first. The different counts, 4 and 5, would show the two being swapped. A
// type with count 0 leaves no gap, and with no ships at all the heading still stands with its two
// trailing blanks.
INSTANTIATE_TEST_SUITE_P(
    Fleets, ContentsLine,
    testing::Values(
        line_case{"NoShips", {.number = 1}, "  Contents:  "},
        line_case{"TransportsBeforeArmies",
                  {.number = 1, .BB = 1, .CA = 2, .DD = 3, .AR = 4, .TT = 5, .SC = 6, .ET = 7},
                  "  Contents:  BB=1  CA=2  DD=3  TT=5  AR=4  SC=6  ET=7  "},
        line_case{"SomeTypesOnly", {.number = 1, .CA = 12, .SC = 1}, "  Contents:  CA=12  SC=1  "},
        line_case{"NegativeCountsAreShown", {.number = 1, .BB = -2, .ET = -1}, "  Contents:  BB=-2  ET=-1  "}),
    case_name);

class OrdersLine : public testing::TestWithParam<line_case> {};

TEST_P(OrdersLine, MissionDestinationAndTravelTime) { EXPECT_EQ(fleet_orders_line(GetParam().f), GetParam().line); }

// Every mission under way to (4,17) in 2 years, but where the case says otherwise.
node ordered(short mission, short time = 2) {
    // The default time of 2 gives the plural "2 years". The fields left out are 0, so a mission
    // that needs j_fleet or starbase cannot use this helper and spells out its own record.
    return {.number = 1, .mission = mission, .xend = 4, .yend = 17, .time = time};
}

// Codes 0 to 15 each have a line, and codes outside that range, 16 and -1, fall through to the
// text of 15. The travel time has three forms: zero or less reads "None", 1 reads "1 year", and
// more takes the plural. Only mission 4 shows the starbase and only 13 the j_fleet.
INSTANTIATE_TEST_SUITE_P(
    Missions, OrdersLine,
    testing::Values(
        line_case{"None", ordered(0), "  No standing orders;  Travel Time: None"},
        line_case{"Move", ordered(1), "  Move to System (4,17);  Travel Time: 2 years"},
        line_case{"SeekHome", ordered(2), "  Seek friendly world in System(4,17);  Travel Time: 2 years"},
        line_case{"Patrol", ordered(3), "  Patrol Sector (4,17);  Travel Time: 2 years"},
        line_case{"GuardStarbase",
                  {.number = 1, .mission = 4, .starbase = 5, .xend = 12, .yend = 34, .time = 0},
                  "  Guard Starbase 5 now in System (12,34);  Travel Time: None"},
        line_case{"GuardWorld", ordered(5), "  Guard/blockade world in System (4,17);  Travel Time: 2 years"},
        line_case{"Bombard", ordered(6), "  Bombard world in System (4,17);  Travel Time: 2 years"},
        line_case{"Invade", ordered(7), "  Invade world in System (4,17);  Travel Time: 2 years"},
        line_case{"Blitz", ordered(8), "  Blitz world in System (4,17);  Travel Time: 2 years"},
        line_case{"View", ordered(9), "  View world in System (4,17);  Travel Time: 2 years"},
        line_case{"ScoutSector", ordered(10), "  Scout Sector (4,17);  Travel Time: 2 years"},
        line_case{"ScoutSystem", ordered(11), "  Scout System (4,17);  Travel Time: 2 years"},
        line_case{"Colonize", ordered(12), "  Colonize world in System (4,17);  Travel Time: 2 years"},
        line_case{"Join", {.number = 1, .mission = 13, .j_fleet = 3, .xend = 4, .yend = 17, .time = 2},
                  "  Join 3rd Fleet now in Sector (4,17);  Travel Time: 2 years"},
        line_case{"JoinTheHundredEleventh",
                  {.number = 1, .mission = 13, .j_fleet = 111, .xend = 4, .yend = 17, .time = 1},
                  "  Join 111th Fleet now in Sector (4,17);  Travel Time: 1 year"},
        line_case{"Rendezvous", ordered(14), "  Rendezvous at Sector (4,17);  Travel Time: 2 years"},
        line_case{"Salvage", ordered(15), "  SALVAGE Fleet at System (4,17);  Travel Time: 2 years"},
        line_case{"CodeAbove15ReadsAsSalvage", ordered(16), "  SALVAGE Fleet at System (4,17);  Travel Time: 2 years"},
        line_case{"NegativeCodeReadsAsSalvage", ordered(-1), "  SALVAGE Fleet at System (4,17);  Travel Time: 2 years"},
        line_case{"OneYear", ordered(1, 1), "  Move to System (4,17);  Travel Time: 1 year"},
        line_case{"NoTime", ordered(1, 0), "  Move to System (4,17);  Travel Time: None"},
        line_case{"NegativeTime", ordered(1, -5), "  Move to System (4,17);  Travel Time: None"},
        line_case{"NegativeDestination",
                  {.number = 1, .mission = 3, .xend = -1, .yend = -20, .time = 40},
                  "  Patrol Sector (-1,-20);  Travel Time: 40 years"}),
    case_name);

// The last digit decides between st, nd and rd, except where the last two digits are 11, 12 or 13:
// 21 gives "21st", but 11 and 111 give "11th" and "111th".
TEST(FleetNumber, EnglishOrdinals) {
    const struct {
        short number;
        const char* start;
    } cases[] = {{1, "1st "},     {2, "2nd "},     {3, "3rd "},     {4, "4th "},     {11, "11th "},
                 {12, "12th "},   {13, "13th "},   {21, "21st "},   {22, "22nd "},   {23, "23rd "},
                 {101, "101st "}, {111, "111th "}, {112, "112th "}, {113, "113th "}, {500, "500th "}};
    for (const auto& c : cases) {
        const std::string line = fleet_identity_line({.number = c.number});
        // Compares just the start of the line, as long as the expected text. The blank that ends
        // each expected text makes sure that nothing follows the suffix.
        EXPECT_EQ(line.substr(0, std::string(c.start).size()), c.start) << line;
    }
}

TEST(ReviewLines, EachIsCutAt79Characters) {
    // The lowest short is also the longest to print, six characters with its sign, so it stretches
    // the lines as far as the fields allow.
    const short most = -32768;
    // The time is the one field with a positive extreme: a negative time would print as "None" and
    // make the orders line shorter.
    const node f{.number = most, .loc = 1, .xloc = most, .yloc = most, .speed = most, .max_speed = most,
                 .ROE = most, .BB = most, .CA = most, .DD = most, .AR = most, .TT = most, .SC = most,
                 .ET = most, .mission = 13, .j_fleet = most, .xend = most, .yend = most, .time = 32767};
    const std::string whole[] = {
        "-32768th Fleet;  Solar System at  (-32768,-32768);  Speed: -32768;  Maximum Speed: -32768;  ROE: -32768",
        "  Contents:  BB=-32768  CA=-32768  DD=-32768  TT=-32768  AR=-32768  SC=-32768  ET=-32768  ",
        "  Join -32768th Fleet now in Sector (-32768,-32768);  Travel Time: 32767 years",
    };
    // The whole line has 103 characters, so the cut falls inside a word: what is left ends in
    // "Maximum Spe".
    EXPECT_EQ(fleet_identity_line(f), whole[0].substr(0, 79));
    // The heading takes 13 characters and each type 11 with its two blanks. 13 + 6 * 11 = 79, so
    // the cut keeps six types to the last blank and drops ET altogether.
    EXPECT_EQ(fleet_contents_line(f), whole[1].substr(0, 79));
    EXPECT_EQ(fleet_orders_line(f), whole[2]);  // 78 characters: it fits
    EXPECT_EQ(whole[2].size(), 78u);

    node longer = f;
    longer.mission = 4;  // "Guard Starbase -32768 now in System (" is one character longer
    longer.starbase = most;
    const std::string guard = "  Guard Starbase -32768 now in System (-32768,-32768);  Travel Time: 32767 years";
    ASSERT_EQ(guard.size(), 80u);
    // One character over the limit: only the final "s" of "years" is lost, which pins the limit at
    // exactly 79.
    EXPECT_EQ(fleet_orders_line(longer), guard.substr(0, 79));
}

// ---- The panel -------------------------------------------------------------------

// minimal's planet.txt has two planets, (3,4) and (7,9): the 18-cell tier.
const map_tier& tier = tier18;
// Turns a map column into the screen x of its grid point. The marks are drawn and the clicks are
// aimed with the same two functions, so they agree with each other.
int grid_x(int i) { return tier.cw * i + tier.xoff; }
// Map rows count upwards from the bottom of a screen whose last row is 479, so a larger j lies
// higher. That is why a fleet in row 18 ends up under the panel at the top.
int grid_y(int j) { return 479 - (tier.ch * j + tier.yoff); }

// Has to be the same in three places: the marks the tests draw, pair 33 of colors.cfg, and
// colors[33][0] in pass_over.
constexpr int mark_colour = YELLOW;

// Pairs 0-44; the fleet marks in yellow.
std::string colors_cfg() {
    std::string text;
    for (int p = 0; p < 45; ++p) {
        // Outside pair 33 both numbers run from 1 to 15 and, being 7 apart in a cycle of 15, are
        // never equal. Pair 10, for example, is 11 and 3. Pair 33 would come out as 4 and 11, so
        // it is set apart to carry the mark colour.
        const int a = p == 33 ? mark_colour : p % 15 + 1, b = p == 33 ? LIGHTMAGENTA : (p + 7) % 15 + 1;
        text += std::to_string(a) + " " + std::to_string(b) + "\r\n";
    }
    return text;
}

// Cell (5,5) holds the 5th and the 9th fleet, with the 7th between them in the table;
// the 11th is at (9,18), under the panel.
const std::vector<fleet_entry> fleets = {
    {.number = 5, .at_system = false, .x = 5, .y = 5, .speed = 2, .max_speed = 4, .roe = 5,
     .ships = "BB=1  CA=2", .mission = "Move to System (7,9);  Travel Time: 2"},
    {.number = 7, .at_system = true, .x = 10, .y = 12, .speed = 3, .max_speed = 3, .roe = 1,
     .ships = "DD=6", .mission = "No standing orders;  Travel Time: None"},
    {.number = 9, .at_system = true, .x = 5, .y = 5, .speed = 1, .max_speed = 3, .roe = 7,
     .ships = "TT=4  AR=12  ET=1", .mission = "Join 5th Fleet now in Sector (5,5);  Travel Time: 1"},
    {.number = 11, .at_system = true, .x = 9, .y = 18, .speed = 6, .max_speed = 6, .roe = 0,
     .ships = "SC=2", .mission = "Scout System (9,17);  Travel Time: None"},
};

// What the panel must show for the first entry of the table above. The listing says "Travel Time:
// 2" without a unit, while the panel adds "years", so the line has to be built from the loaded
// record and not copied from the file.
const char* const fifth_lines[] = {"5th Fleet;  Sector  ( 5,5);  Speed: 2;  Maximum Speed: 4;  ROE: 5",
                                   "  Contents:  BB=1  CA=2  ", "  Move to System (7,9);  Travel Time: 2 years"};
const char* const ninth_lines[] = {"9th Fleet;  Solar System at  (5,5);  Speed: 1;  Maximum Speed: 3;  ROE: 7",
                                   "  Contents:  TT=4  AR=12  ET=1  ",
                                   "  Join 5th Fleet now in Sector (5,5);  Travel Time: 1 year"};

// Rows of the three text lines, 13 apart. The glyphs are 8 rows high, which leaves five bare rows
// between the lines; the bare rows that FrameLegendLineAndNext looks at depend on this.
constexpr int line_y[] = {35, 48, 61};

// A turn directory: minimal's map with the fleets above, in either listing style.
struct review_turn {
    temp_dir dir;
    // The copy has to come first: the fixture brings its own empire.txt, which the write after it
    // replaces with the fleets of these tests.
    explicit review_turn(listing_style style = listing_style::dash) {
        dir.copy_from("tests/fixtures/minimal");
        dir.write("empire.txt", make_listing(style, fleets).text);
        dir.write("colors.cfg", colors_cfg());
    }
    std::string shot(const std::string& name) const { return dir.file(name + ".png"); }
    // Reads back a snapshot that the script took. It can only use EXPECT, because ASSERT needs a
    // function that returns void, so after a failed read the caller still gets a frame and its own
    // checks go on.
    std::unique_ptr<frame> frame_of(const std::string& name) const {
        auto f = std::make_unique<frame>();
        EXPECT_TRUE(read_png(shot(name), *f)) << name;
        return f;
    }
};

struct review_run {
    run_result run;
    std::unique_ptr<frame> before = std::make_unique<frame>();  // the map with its marks
};

// Start-up, every fleet's mark drawn at its grid point (display_fleets' work), then
// the Fleet menu as a click on "Fleet" opens it. The script's first click closes the
// welcome box.
review_run review_through_menu(const review_turn& t, const hand_script& steps, const poll_hook& hook = {}) {
    // Lives until the function returns, so the whole run, with the loading inside init, takes
    // place in the turn's directory.
    in_directory here(t.dir.path());
    review_run r;
    r.run = run_scripted(steps.text(), [&] {
        color_pairs colors{};
        fleet_table fleet{};
        // Must come before the drawing: it loads the colours and the fleets, puts up the map and
        // shows the welcome box that the script closes first.
        init(colors, 1, fleet);
        // The marks have to be on the screen before the menu runs, because a pick goes by the
        // marks drawn there: a mark without a fleet can be picked too, as
        // AMarkLikeDrawingWithoutAFleetOpensTheLegendOnly shows.
        for (const fleet_entry& e : fleets) fleet_mark_shape(grid_x(e.x), grid_y(e.y), mark_colour);
        *r.before = screen();
        mouse_position(200, 12);  // where the click on "Fleet" left it
        // Called directly instead of through the main loop, so run_scripted comes back when the
        // menu returns. That is how script_ran_out tells whether the review ended by itself.
        Fleet(colors, fleet);
    }, 64, hook);
    return r;
}

// Opens "Review a fleet" from the Fleet menu.
hand_script start_review() {
    hand_script s;
    // Closing the welcome box has to be the first step, since init runs before the menu. There is
    // no click on "Fleet", because review_through_menu opens the menu itself; (237,42) is the
    // review command inside its box.
    s.close_welcome_box().click(237, 42);
    return s;
}

constexpr int next_x = 614, next_y = 14;  // on "Next"

// The parameter is a reference to an array of exactly three, so a list of any other length does
// not compile.
void expect_fleet_lines(const frame& f, const char* const (&lines)[3]) {
    for (int i = 0; i < 3; ++i) expect_text(f, 5, line_y[i], lines[i], BLACK, LIGHTGRAY);
}

void expect_next_raised(const frame& f) {
    // The four letters take 32 columns, 599 to 630, which leaves four columns free on each side of
    // the button from 595 to 634.
    expect_button(f, 595, 5, 634, 23, 599, 10, "Next", RED, button_look::raised);
}

// The panel is gone and the Fleet menu's next pass asks for a sector again: the top
// of the screen is as before, but for the prompt.
void expect_next_pass(const frame& before, const frame& now) {
    // The three rectangles together cover rows 0 to 75 except columns 389 to 639 of rows 7 to 19.
    // The prompt, 13 characters from (394,10), ends at x 497 and row 17 and so lies inside that
    // gap.
    expect_restored(before, now, 0, 0, 639, 6);
    expect_restored(before, now, 0, 20, 639, 75);
    expect_restored(before, now, 0, 0, 388, 75);
    expect_text(now, 394, 10, "Select sector", RED, LIGHTGRAY);
}

struct flow_case {
    const char* name;
    // Used for the pick on the map as well as for both presses on "Next".
    mouse_button button;
    listing_style style;
};

void PrintTo(const flow_case& c, std::ostream* out) { *out << c.name; }

class ReviewFlow : public vantor_param_test<flow_case> {};

TEST_P(ReviewFlow, TwoFleetsOfACellOneAfterTheOtherThenTheNextPass) {
    const flow_case& c = GetParam();
    const review_turn t(c.style);
    hand_script s = start_review();
    // Three columns and two rows off the grid point, so the pick has to accept a click that is
    // near a mark and not just one on its middle.
    s.click(grid_x(5) + 3, grid_y(5) - 2, c.button)  // near the mark of (5,5)
        .snapshot(t.shot("first"))
        .click(next_x, next_y, c.button)
        .snapshot(t.shot("second"))
        .click(next_x, next_y, c.button)
        .snapshot(t.shot("after"))
        .move(300, 3);  // the top strip ends the review
    const review_run r = review_through_menu(t, s);
    EXPECT_EQ(r.run.status, 0);
    // The top strip is the last step, so if the review missed it the script would run out. A false
    // value means that the menu returned by itself.
    EXPECT_FALSE(r.run.script_ran_out) << "the review did not end in the top strip";

    const auto first = t.frame_of("first"), second = t.frame_of("second"), after = t.frame_of("after");
    expect_fleet_lines(*first, fifth_lines);
    expect_next_raised(*first);
    // "Next" goes from the 5th straight to the 9th: the 7th stands between them in the table but
    // lies in another cell, so it is passed over. A second "Next", with no fleet left in the cell,
    // closes the panel.
    expect_fleet_lines(*second, ninth_lines);
    expect_next_raised(*second);
    expect_next_pass(*r.before, *after);
}

// Button and listing style change together, not in every combination: two runs are enough to use
// each button and each style once.
INSTANTIATE_TEST_SUITE_P(Hands, ReviewFlow,
                         testing::Values(flow_case{"LeftButtonDashListing", mouse_button::left, listing_style::dash},
                                         flow_case{"RightButtonBoxListing", mouse_button::right, listing_style::box}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReviewPanel : public vantor_test {};

TEST_F(ReviewPanel, FrameLegendLineAndNext) {
    const review_turn t;
    hand_script s = start_review();
    // Press and release are separate steps here, so that a snapshot can be taken while the button
    // is held. The release finishes the press on "Next", the move to y 200 leaves the panel, and y
    // 3 ends the review.
    s.click(grid_x(5), grid_y(5)).snapshot(t.shot("panel")).move(next_x, next_y).press().snapshot(t.shot("pressed"))
        .release().move(300, 200).move(300, 3);
    review_through_menu(t, s);
    const auto panel = t.frame_of("panel");
    const frame& f = *panel;

    // Four rings, outside in; the blue line at y 25 runs over the inner two from x 2 to 636.
    const int rings[] = {WHITE, BLUE, LIGHTBLUE, BLACK};
    // Ring k lies k pixels inside the panel's edge, so its sides are columns k and 639 - k and
    // rows k and 75 - k. Ring 3, for instance, runs from (3,3) to (636,72).
    for (int k = 0; k < 4; ++k) {
        for (int x = k; x <= 639 - k; ++x) {
            ASSERT_EQ(at(f, x, k), rings[k]) << x << "," << k;
            ASSERT_EQ(at(f, x, 75 - k), rings[k]) << x << "," << 75 - k;
        }
        for (int y = k; y <= 75 - k; ++y) {
            // The line covers columns 2 to 636 of row 25. On the left it therefore hides rings 2
            // and 3, but on the right just ring 3, at x 636; ring 2, at x 637, still shows. The
            // second test below skips that one pixel.
            const bool under_line = y == 25 && k >= 2;
            ASSERT_EQ(at(f, k, y), under_line ? BLUE : rings[k]) << k << "," << y;
            if (!(under_line && k == 3)) {
                ASSERT_EQ(at(f, 639 - k, y), rings[k]) << 639 - k << "," << y;
            }
        }
    }
    for (int x = 2; x <= 636; ++x) ASSERT_EQ(at(f, x, 25), BLUE) << x;
    // Fixes the right end of the line: one column further, the light blue ring is whole.
    EXPECT_EQ(at(f, 637, 25), LIGHTBLUE);

    expect_text(f, 7, 5, "BB -> Battleships       CA -> Cruisers  DD -> Destroyers    AR -> Armies", BLUE, LIGHTGRAY);
    expect_text(f, 7, 15, "TT -> Troop Transports  SC -> Scouts    ET -> ETACs (Colony ships)", BLUE, LIGHTGRAY);
    expect_next_raised(f);
    expect_fleet_lines(f, fifth_lines);

    // Light grey wherever nothing is written: above, between and below the text lines.
    for (int y : {4, 13, 14, 23, 24, 26, 34, 43, 47, 56, 60, 69, 71})
        for (int x = 4; x <= 594; ++x) ASSERT_EQ(at(f, x, y), LIGHTGRAY) << x << "," << y;
    // The strip on the right, below the button, where none of the text of this fleet reaches.
    for (int y = 26; y <= 71; ++y)
        for (int x = 600; x <= 635; ++x) ASSERT_EQ(at(f, x, y), LIGHTGRAY) << x << "," << y;

    expect_button(*t.frame_of("pressed"), 595, 5, 634, 23, 599, 10, "Next", DARKGRAY, button_look::pressed);
}

// Whether text, drawn from (x, y), shows in colour on background, cell by cell.
bool shows_text(const frame& f, int x, int y, std::string_view text, int colour, int background) {
    // Compares the glyph pixels and the background pixels between them, so other text in the same
    // place does not pass. It returns false instead of failing the test, because its caller asks
    // at each poll and "not there" is the answer it hopes for.
    for (std::size_t i = 0; i < text.size(); ++i)
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col) {
                // The highest bit of a glyph row is its leftmost pixel: 0x80 >> 0 tests column 0
                // and 0x80 >> 7 tests column 7. The cast keeps characters above 127 from becoming
                // negative indexes.
                const bool glyph = font8x8[static_cast<unsigned char>(text[i])][row] & (0x80 >> col);
                if (at(f, x + 8 * int(i) + col, y + row) != (glyph ? colour : background)) return false;
            }
    return true;
}

TEST_F(ReviewPanel, MovingOutOfThePanelClosesAtOnce) {
    const review_turn t;
    hand_script s = start_review();
    // Row 75 is the last one of the panel, so y 76 is the nearest place outside it.
    s.click(grid_x(5), grid_y(5)).snapshot(t.shot("first")).move(320, 76).snapshot(t.shot("after")).move(300, 3);
    bool ninth_seen = false;
    // A snapshot shows just one moment. The hook looks at the screen on each poll, so a second
    // fleet that was shown only briefly between two steps is noticed as well.
    const review_run r = review_through_menu(t, s, [&](const pointer_model&) {
        ninth_seen = ninth_seen || shows_text(screen(), 5, 35, "9th Fleet", BLACK, LIGHTGRAY);
    });
    EXPECT_FALSE(r.run.script_ran_out);
    expect_fleet_lines(*t.frame_of("first"), fifth_lines);
    EXPECT_FALSE(ninth_seen) << "the second fleet of the cell was shown after the pointer left";
    expect_next_pass(*r.before, *t.frame_of("after"));
}

TEST_F(ReviewPanel, PressesInThePanelButNotOnNextDoNotAdvance) {
    const review_turn t;
    hand_script s = start_review();
    s.click(grid_x(5), grid_y(5))
        .click(300, 50)                          // the text
        .click(590, 14, mouse_button::right)     // just left of "Next"
        .click(614, 24)                          // just below it
        .click(20, 12)                           // the legend over the menu bar's "Exit"
        .snapshot(t.shot("still"))
        .click(next_x, next_y)
        .snapshot(t.shot("next"))
        .move(300, 200)
        .move(300, 3);
    // The "next" snapshot matters as much as "still": one press on "Next" must lead to the 9th,
    // which shows that the four presses before it were not kept for later.
    const review_run r = review_through_menu(t, s);
    EXPECT_FALSE(r.run.script_ran_out);
    expect_fleet_lines(*t.frame_of("still"), fifth_lines);
    expect_next_raised(*t.frame_of("still"));
    expect_fleet_lines(*t.frame_of("next"), ninth_lines);
}

// The picked cell's own mark is left out: the menu's next pass repaints the marks.
TEST_F(ReviewPanel, ScreenUnderThePanelIsPutBack) {
    const review_turn t;
    hand_script s = start_review();
    // The cell holds one fleet and the pointer leaves without pressing "Next". The move to y 200
    // closes the panel, and y 3 then cancels the prompt of the next pass.
    s.click(grid_x(10), grid_y(12)).move(300, 200).move(300, 3);  // the 7th, alone in its cell
    const review_run r = review_through_menu(t, s);
    EXPECT_FALSE(r.run.script_ran_out);
    // The menu bar and the 11th fleet's mark at (9,18), under the panel, are back.
    expect_restored(*r.before, r.run.screen, 0, 0, 639, 75);
    // Four rows above the grid point is part of the drawn mark, so its colour proves that the
    // saved screen came back with the mark, not just with a bare background.
    EXPECT_EQ(at(r.run.screen, grid_x(9), grid_y(18) - 4), mark_colour);
    // This rectangle and the next leave out nine rows, from grid_y(12) - 4 to grid_y(12) + 4,
    // which hold the picked mark.
    expect_restored(*r.before, r.run.screen, 0, 76, 639, grid_y(12) - 5);
    expect_restored(*r.before, r.run.screen, 0, grid_y(12) + 5, 639, 479);
}

TEST_F(ReviewPanel, CancelAtThePromptDrawsNoPanel) {
    const review_turn t;
    hand_script s = start_review();
    // The pointer starts on the menu command, goes down into the map and then up into the strip,
    // so the prompt is left without a pick.
    s.move(300, 200).move(300, 5);
    bool panel_seen = false;
    const review_run r = review_through_menu(t, s, [&](const pointer_model&) {
        // The panel's outer ring makes the corner pixel white, so this one pixel tells whether the
        // panel is up.
        panel_seen = panel_seen || at(screen(), 0, 0) == WHITE;
    });
    EXPECT_FALSE(r.run.script_ran_out);
    EXPECT_FALSE(panel_seen);
    expect_restored(*r.before, r.run.screen, 0, 0, 639, 479);
}

// ---- The panel without a fleet to show: find_fleets on a screen of the test's own ----

struct lone_pass {
    run_result run;
    int result = 0;
    std::unique_ptr<frame> last_panel = std::make_unique<frame>();  // as the last poll with the panel up saw it
    bool panel_seen = false;
    std::vector<std::unique_ptr<frame>> after_pass;  // the screen as each find_fleets left it
};

// find_fleets `passes` times on a black screen with the 18-cell geometry and the marks given.
lone_pass pass_over(const fleet_table& fleet, const std::vector<std::pair<int, int>>& marks, const hand_script& steps,
                    int passes = 1) {
    lone_pass p;
    color_pairs colors{};
    // init does not run here, so the geometry and the mark colour that find_fleets reads from
    // colors are put in by hand. Without them the grid of the search would not match the marks
    // drawn below.
    store_geometry(colors, geometry_of(tier));
    colors[33][0] = mark_colour;
    p.run = run_scripted(steps.text(), [&] {
        for (auto [i, j] : marks) fleet_mark_shape(grid_x(i), grid_y(j), mark_colour);
        for (int n = 0; n < passes; ++n) {
            // Keeps the result of the last pass, while after_pass gets a copy of the screen for
            // each one.
            p.result = find_fleets(colors, fleet);
            p.after_pass.push_back(std::make_unique<frame>(screen()));
        }
    }, 64, [&](const pointer_model&) {
        // The screen is black apart from the marks and the prompt, so a white corner can only be
        // the panel. Each such poll overwrites last_panel, which leaves the newest view of it
        // after the run.
        if (at(screen(), 0, 0) != WHITE) return;
        p.panel_seen = true;
        *p.last_panel = screen();
    });
    return p;
}

void expect_legend_only(const lone_pass& p) {
    // An ASSERT here leaves just this helper. It keeps the pixel checks from running on a frame
    // that was never filled.
    ASSERT_TRUE(p.panel_seen);
    const frame& f = *p.last_panel;
    expect_text(f, 7, 5, "BB -> Battleships       CA -> Cruisers  DD -> Destroyers    AR -> Armies", BLUE, LIGHTGRAY);
    // Stays inside the rings, from column 595 to 635, so the one line that may cross the button's
    // place is the blue one in row 25.
    for (int y = 4; y <= 71; ++y)
        for (int x = 595; x <= 635; ++x) ASSERT_EQ(at(f, x, y), y == 25 ? BLUE : LIGHTGRAY) << "no Next: " << x << "," << y;
    for (int y = 26; y <= 71; ++y)
        for (int x = 4; x <= 635; ++x) ASSERT_EQ(at(f, x, y), LIGHTGRAY) << "no text: " << x << "," << y;
}

class ReviewWithoutAMatch : public vantor_test {};

// The pointer rests in the panel, where the program put it: the panel still closes.
TEST_F(ReviewWithoutAMatch, NothingChosenMatchesNoFleetNotEvenAtCellZero) {
    static fleet_table fleet{};
    // This fleet lies at (0,0) on purpose: if a click that hit nothing were taken for cell (0,0),
    // the panel would show it.
    fleet[0] = {.number = 1, .loc = 1, .xloc = 0, .yloc = 0, .speed = 1};
    fleet[1] = {.number = 2, .loc = 1, .xloc = 3, .yloc = 4, .speed = 1};
    // No marks are drawn, so the click at (300,300) has nothing to find. The long hold leaves the
    // script plenty of steps, so it is find_fleets that ends the run and not the end of the
    // script.
    const lone_pass p = pass_over(fleet, {}, hand_script().click(300, 300).hold(100000));
    EXPECT_FALSE(p.run.script_ran_out);
    EXPECT_EQ(p.result, 1);
    expect_legend_only(p);
    expect_restored(frame{}, p.run.screen, 0, 26, 639, 479);  // the black screen, under the prompt field
}

TEST_F(ReviewWithoutAMatch, AnEmptyTableShowsNoFleetAtTheCellOfItsZeroRecord) {
    static fleet_table fleet{};  // all zeros: record 0 is no fleet, though it lies at (0,0)
    // The mark at (0,0) makes the pick succeed, so the table is searched for that cell. Record 0
    // matches in place but has number 0, which marks the end of the fleets.
    const lone_pass p = pass_over(fleet, {{0, 0}}, hand_script().click(grid_x(0), grid_y(0)).hold(100000));
    EXPECT_FALSE(p.run.script_ran_out);
    EXPECT_EQ(p.result, 1);
    expect_legend_only(p);
}

TEST_F(ReviewWithoutAMatch, AMarkLikeDrawingWithoutAFleetOpensTheLegendOnly) {
    static fleet_table fleet{};
    fleet[0] = {.number = 4, .xloc = 5, .yloc = 5};
    // Two marks are drawn but the table has a fleet at (5,5) only. The click goes to (6,6), so the
    // panel opens for a cell in which no record lies.
    const lone_pass p = pass_over(fleet, {{5, 5}, {6, 6}}, hand_script().click(grid_x(6), grid_y(6)).hold(100000));
    EXPECT_FALSE(p.run.script_ran_out);
    expect_legend_only(p);
}

class ReviewHighlight : public vantor_test {};

TEST_F(ReviewHighlight, StaysAfterThePassAndTheNextPickPutsTheMarkBack) {
    static fleet_table fleet{};
    fleet[0] = {.number = 4, .xloc = 10, .yloc = 12};
    fleet[1] = {.number = 6, .xloc = 5, .yloc = 5};
    // Two passes with a pick in each. The move to (300,200) after a pick leaves the panel and so
    // ends that pass.
    const lone_pass p = pass_over(fleet, {{10, 12}, {5, 5}},
                                  hand_script().click(grid_x(10), grid_y(12)).move(300, 200)
                                      .click(grid_x(5), grid_y(5)).move(300, 200).hold(100000), 2);
    EXPECT_FALSE(p.run.script_ran_out);
    ASSERT_EQ(p.after_pass.size(), 2u);
    // The offsets are the middle pixels of a mark, counted from its grid point. After pass one the
    // mark at (10,12) is light blue and the other untouched; after pass two they have changed
    // places, so no more than one is highlighted at a time.
    for (const auto& m : fleet_mark_middles) {
        EXPECT_EQ(at(*p.after_pass[0], grid_x(10) + m[0], grid_y(12) + m[1]), LIGHTBLUE);
        EXPECT_EQ(at(*p.after_pass[0], grid_x(5) + m[0], grid_y(5) + m[1]), mark_colour);
        EXPECT_EQ(at(*p.after_pass[1], grid_x(10) + m[0], grid_y(12) + m[1]), mark_colour);
        EXPECT_EQ(at(*p.after_pass[1], grid_x(5) + m[0], grid_y(5) + m[1]), LIGHTBLUE);
    }
}

TEST_F(ReviewWithoutAMatch, CancelReturnsOneAndDrawsNothing) {
    static fleet_table fleet{};
    fleet[0] = {.number = 4, .xloc = 5, .yloc = 5};
    const lone_pass p = pass_over(fleet, {{5, 5}}, hand_script().move(300, 200).move(300, 0).hold(100000));
    EXPECT_FALSE(p.run.script_ran_out);
    // The same value as after a panel was shown, so a caller cannot tell a cancel from a finished
    // look by the result.
    EXPECT_EQ(p.result, 1);
    EXPECT_FALSE(p.panel_seen);
    for (const auto& m : fleet_mark_middles) EXPECT_EQ(at(p.run.screen, grid_x(5) + m[0], grid_y(5) + m[1]), mark_colour);
}

TEST_F(ReviewWithoutAMatch, NoMemoryForThePanelIsAFatalError) {
    static fleet_table fleet{};
    fleet[0] = {.number = 4, .xloc = 5, .yloc = 5};
    // Nothing puts up a welcome box in this run, so the panel's request is the first allocation,
    // not the second as in the menu test.
    fail_allocation(1);
    const lone_pass p = pass_over(fleet, {{5, 5}}, hand_script().click(grid_x(5), grid_y(5)).hold(100000));
    // Switches the failure off again, so that it cannot reach a later allocation.
    fail_allocation(0);
    EXPECT_EQ(p.run.status, 1);
    // Searching backwards from position 0 finds the text only at the very start, so nothing may be
    // printed before the error.
    EXPECT_EQ(p.run.console.rfind("Error in fleet on line ", 0), 0u) << p.run.console;
    EXPECT_FALSE(p.panel_seen);
}

// ---- Through the whole program ----------------------------------------------------

TEST(ReviewInTheProgram, TheTopStripEndsTheReviewAndTheMainLoopGoesOn) {
    const std::string minimal = source_path("tests/fixtures/minimal");
    // A run that does nothing but close the welcome box gives the picture to compare with.
    const run_result started = run_headless(minimal, hand_script().close_welcome_box().hold(10).text());
    temp_dir shots;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .click(200, 12)
                                                   .click(237, 42)
                                                   .move(300, 200)
                                                   .move(300, 2)
                                                   .snapshot(shots.file("ended.png"))
                                                   .click(20, 12)  // "Exit"
                                                   .text());
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.script_ran_out) << "Exit was not reached";
    auto ended = std::make_unique<frame>();
    // The snapshot is used because the last step leaves the program, and the screen of interest is
    // the one before that. The comparison covers rows 0 to 75, the menu bar and the place of the
    // panel.
    ASSERT_TRUE(read_png(shots.file("ended.png"), *ended));
    expect_restored(started.screen, *ended, 0, 0, 639, 75);
}

}  // namespace
}  // namespace vantor::test
