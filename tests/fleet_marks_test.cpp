// Fleet marks and destinations: every fleet's mark, the line to its destination in
// its mission's colour, the mission bar (its buttons, highlights, "Reset", "Done"),
// through the Fleet menu's "Show destination" and on tables made by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "data/colors.h"
#include "data/fleet.h"
#include "data/turn_file.h"
#include "fleet/fleet_marks.h"
#include "fleet/ship_types.h"
#include "platform/surface.h"
#include "support/bar_press.h"
#include "support/fixture.h"
#include "support/fleet_turn.h"
#include "support/hand_script.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"
#include "ui/menu_bar.h"

namespace vantor::test {
namespace {

const color_pairs& turn_colors() { return fleet_turn_colors(); }
short pair_colour(int p, int e) { return turn_colors()[p][e]; }
const short mark_colour = fleet_turn_colors()[33][0];

// The line and dot colour of each mission code in the full view, by its pair.
short line_colour(int m) {
    static const int pairs[16][2] = {{33, 0}, {25, 1}, {26, 0}, {26, 1}, {27, 0}, {27, 0}, {28, 0}, {28, 1},
                                     {29, 0}, {29, 1}, {30, 0}, {30, 0}, {31, 0}, {31, 1}, {32, 0}, {32, 1}};
    return pair_colour(pairs[m][0], pairs[m][1]);
}

struct bar_entry {
    int x1, y1, x2, y2, tx, ty;
    const char* label;
    int pair, element;  // pair -1: blue
    std::set<int> codes;
    int label_colour() const { return pair < 0 ? int(BLUE) : pair_colour(pair, element); }
    int cx() const { return (x1 + x2) / 2; }
    int cy() const { return (y1 + y2) / 2; }
};

void PrintTo(const bar_entry& b, std::ostream* out) { *out << '"' << b.label << '"'; }

const std::vector<bar_entry> mission_bar = {
    {0, 0, 80, 11, 10, 2, "Move", 25, 1, {1}},
    {81, 0, 160, 11, 91, 2, "Seek", 26, 0, {2}},
    {161, 0, 240, 11, 171, 2, "Patrol", 26, 1, {3}},
    {241, 0, 320, 11, 251, 2, "Bomb", 28, 0, {6}},
    {321, 0, 400, 11, 331, 2, "Invade", 28, 1, {7}},
    {401, 0, 480, 11, 411, 2, "Guard", 27, 0, {4, 5}},
    {481, 0, 560, 11, 491, 2, "Blitz", 29, 0, {8}},
    {561, 0, 638, 11, 580, 2, "Done", -1, 0, {}},
    {0, 12, 80, 23, 10, 14, "View", 29, 1, {9}},
    {81, 12, 160, 23, 91, 14, "Scout", 30, 0, {10, 11}},
    {161, 12, 240, 23, 171, 14, "Colonize", 31, 0, {12}},
    {241, 12, 320, 23, 251, 14, "Join", 31, 1, {13}},
    {321, 12, 400, 23, 331, 14, "Rend.", 32, 0, {14}},
    {401, 12, 480, 23, 410, 14, "SALVAGE", 32, 1, {15}},
    {481, 12, 560, 23, 491, 14, "None", 25, 0, {0}},
    {561, 12, 638, 23, 580, 14, "Reset", -1, 0, {}},
};

const bar_entry& bar_button(const std::string& label) {
    for (const bar_entry& b : mission_bar)
        if (label == b.label) return b;
    throw std::runtime_error("no button " + label);
}

// One fleet of every mission code m, numbered m + 1, in cell (m + 1, 3); all but the
// one without orders head three cells up, to (m + 1, 6).
std::vector<fleet_entry> one_fleet_per_mission() {
    std::vector<fleet_entry> fleets;
    for (int m = 0; m < 16; ++m) fleets.push_back(fleet_with_mission(m + 1, m + 1, 3, m, m + 1, 6));
    return fleets;
}
const int fleet_row_y = screen_y(3), destination_row_y = screen_y(6);

hand_script show_destination(mouse_button b = mouse_button::left) {
    return hand_script().close_welcome_box(b).click(200, 12, b).click(200, 56, b);
}
hand_script& click_bar(hand_script& s, const std::string& label, mouse_button b = mouse_button::left) {
    return s.click(bar_button(label).cx(), bar_button(label).cy(), b);
}

run_result run_turn(listing_style style, const std::vector<fleet_entry>& fleets, const hand_script& script) {
    temp_dir dir;
    write_fleet_turn(dir, style, fleets);
    return run_headless(dir.path(), script.text());
}

void expect_mission_bar(const frame& f) {
    for (const bar_entry& b : mission_bar) {
        SCOPED_TRACE(b.label);
        expect_button(f, b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, b.label_colour(), button_look::raised);
        expect_pixels(f, cut_corner_pixels(b.x1, b.y1, b.x2, b.y2), LIGHTGRAY, "corner outside the button");
    }
    expect_pixels(f, segment_pixels(0, 24, 639, 24), LIGHTGRAY, "the strip's last row");
    expect_pixels(f, segment_pixels(639, 0, 639, 24), LIGHTGRAY, "the strip's last column");
}

// Fleet m of one_fleet_per_mission drawn in the full view, its line and dot in c: the
// mark, except the middle of its top segment, which the line drawn after it crosses.
void expect_fleet_drawn(const frame& f, int m, int c) {
    SCOPED_TRACE("mission " + std::to_string(m));
    const int x = screen_x(m + 1), y = fleet_row_y;
    std::vector<pixel> mark = fleet_mark_pixels(x, y);
    if (m != 0) std::erase(mark, pixel{x, y - 4});
    expect_pixels(f, mark, mark_colour, "mark");
    if (m == 0) {  // a line of no length and the 3 x 3 dot over its own grid point
        expect_pixels(f, square_pixels(x, y, 1), c, "dot");
        expect_pixels(f, {{x, y}}, c, "line");
        return;
    }
    expect_pixels(f, segment_pixels(x, y, x, destination_row_y), c, "line");
    expect_pixels(f, square_pixels(x, destination_row_y, 1), c, "dot");
}

// After a repaint the map of this turn is black but for the grid dots.
void expect_fleet_absent(const frame& f, int m) {
    SCOPED_TRACE("mission " + std::to_string(m) + " not drawn");
    const int x = screen_x(m + 1), y = fleet_row_y;
    expect_pixels(f, segment_pixels(x - 4, y - 2, x - 4, y + 2), BLACK, "left segment");
    expect_pixels(f, {{x, y - 4}, {x, (y + destination_row_y) / 2 + 1}, {x - 1, destination_row_y}}, BLACK,
                  "line and dot");
}

class FleetDestinationsFullView : public vantor_param_test<listing_style> {};

TEST_P(FleetDestinationsFullView, UnderTheMissionBar) {
    const run_result r = run_turn(GetParam(), one_fleet_per_mission(), show_destination());
    ASSERT_TRUE(r.script_ran_out) << r.console;
    expect_mission_bar(r.screen);
    for (int m = 0; m < 16; ++m) expect_fleet_drawn(r.screen, m, line_colour(m));
}

INSTANTIATE_TEST_SUITE_P(BothListingStyles, FleetDestinationsFullView,
                         ::testing::Values(listing_style::dash, listing_style::box),
                         [](const auto& info) { return info.param == listing_style::dash ? "Dash" : "Box"; });

class MissionBar : public vantor_test {};

// "None" gives the fleets without orders the colour of pair 25, which the full view
// draws in the mark colour; nothing else changes.
TEST_F(MissionBar, NoneRecoloursTheFleetsWithoutOrders) {
    hand_script s = show_destination();
    const run_result r = run_turn(listing_style::dash, one_fleet_per_mission(), click_bar(s, "None"));
    ASSERT_NE(line_colour(0), pair_colour(25, 0));
    expect_fleet_drawn(r.screen, 0, pair_colour(25, 0));
    for (int m = 1; m < 16; ++m) expect_fleet_drawn(r.screen, m, line_colour(m));
    expect_mission_bar(r.screen);
}

// After "Reset" the map is bare and the bar stays; each mission button then draws
// exactly the fleets of its codes, line and dot in its label colour.
class MissionButton : public vantor_param_test<bar_entry> {};

TEST_P(MissionButton, AfterResetDrawsExactlyItsMissions) {
    const bar_entry& b = GetParam();
    hand_script s = show_destination();
    click_bar(s, "Reset");
    const run_result r = run_turn(listing_style::dash, one_fleet_per_mission(), click_bar(s, b.label));
    ASSERT_TRUE(r.script_ran_out) << r.console;
    for (int m = 0; m < 16; ++m) {
        if (b.codes.count(m))
            expect_fleet_drawn(r.screen, m, b.label_colour());
        else
            expect_fleet_absent(r.screen, m);
    }
    expect_mission_bar(r.screen);
}

std::vector<bar_entry> mission_buttons() {
    std::vector<bar_entry> v;
    for (const bar_entry& b : mission_bar)
        if (!b.codes.empty()) v.push_back(b);
    return v;
}

INSTANTIATE_TEST_SUITE_P(EveryButton, MissionButton, ::testing::ValuesIn(mission_buttons()),
                         [](const auto& info) {
                             std::string n = info.param.label;
                             std::erase(n, '.');
                             return n;
                         });

TEST_F(MissionBar, ResetAloneLeavesTheMapBareAndTheLoopGoingOn) {
    hand_script s = show_destination();
    click_bar(s, "Reset").click(300, 300).click(320, 24);  // on the map, on the strip's bare row
    const run_result r = run_turn(listing_style::dash, one_fleet_per_mission(), s);
    ASSERT_TRUE(r.script_ran_out);
    for (int m = 0; m < 16; ++m) expect_fleet_absent(r.screen, m);
    expect_mission_bar(r.screen);
}

// While the mouse button is held the clicked button shows its pressed look: the
// label in dark grey, "View"'s in black.
bar_press_case held(const char* label, int pressed_colour) {
    const bar_entry& b = bar_button(label);
    return {b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, pressed_colour, [] { return show_destination(); },
            [](const hand_script& s) { return run_turn(listing_style::dash, one_fleet_per_mission(), s); }};
}

INSTANTIATE_TEST_SUITE_P(MissionBar, BarPress,
                         ::testing::Values(held("View", BLACK), held("Move", DARKGRAY), held("SALVAGE", DARKGRAY),
                                           held("None", DARKGRAY), held("Reset", DARKGRAY), held("Done", DARKGRAY)),
                         press_case_name);

TEST_F(MissionBar, ButtonRaisedAgainAfterTheRelease) {
    hand_script s = show_destination();
    click_bar(s, "View");
    const run_result r = run_turn(listing_style::dash, one_fleet_per_mission(), s);
    expect_mission_bar(r.screen);
}

// "Done", with either mouse button: the strip under the bar exactly as it was before
// "Show destination", the marks and lines left on the map, the main loop back.
class MissionBarDone : public vantor_param_test<mouse_button> {};

TEST_P(MissionBarDone, RestoresTheStripAndKeepsTheDrawing) {
    const mouse_button b = GetParam();
    temp_dir shots;
    hand_script s = hand_script().close_welcome_box(b).snapshot(shots.file("before.png"));
    s.click(200, 12, b).click(200, 56, b);
    click_bar(s, "None", b);
    click_bar(s, "Done", b).snapshot(shots.file("after.png")).click(20, 12, b);  // "Exit"
    const run_result r = run_turn(listing_style::box, one_fleet_per_mission(), s);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.script_ran_out) << "the main loop should have taken the click on Exit";
    const frame before = read_snapshot(shots.file("before.png")), after = read_snapshot(shots.file("after.png"));
    expect_restored(before, after, 0, 0, 639, 24);
    expect_fleet_drawn(after, 0, pair_colour(25, 0));
    for (int m = 1; m < 16; ++m) expect_fleet_drawn(after, m, line_colour(m));
}

INSTANTIATE_TEST_SUITE_P(BothMouseButtons, MissionBarDone,
                         ::testing::Values(mouse_button::left, mouse_button::right),
                         [](const auto& info) { return std::string(button_word(info.param)); });

class FleetDestinations : public vantor_test {};

// With no fleet at all nothing is drawn on the map, "None" included: the all-zero
// first record is not a fleet (it would be a mark at cell (0, 0), (25, 449)).
TEST_F(FleetDestinations, NoFleetsDrawNothing) {
    temp_dir shots;
    hand_script s = hand_script().close_welcome_box().snapshot(shots.file("before.png"));
    s.click(200, 12).click(200, 56).snapshot(shots.file("bar.png"));
    click_bar(s, "None");
    click_bar(s, "Done").snapshot(shots.file("after.png"));
    const run_result r = run_turn(listing_style::dash, {}, s);
    ASSERT_TRUE(r.script_ran_out) << r.console;
    const frame before = read_snapshot(shots.file("before.png"));
    expect_restored(before, read_snapshot(shots.file("bar.png")), 0, 25, 639, 479);
    expect_mission_bar(read_snapshot(shots.file("bar.png")));
    expect_restored(before, read_snapshot(shots.file("after.png")), 0, 0, 639, 479);
}

// Cells outside 1-18 are drawn at their transformed points, clipped to the screen and
// kept below the bar: a line from above the screen starts under the mission bar.
TEST_F(FleetDestinations, FleetsOutsideTheMap) {
    const std::vector<fleet_entry> fleets = {
        fleet_with_mission(1, 0, 0, 1, 0, 1),    // (25, 449) to (25, 427)
        fleet_with_mission(2, 3, 25, 1, 3, 12),  // from (115, -101) down to (115, 185)
        fleet_with_mission(3, 25, 3, 3, 17, 3),  // from (775, 383) left to (535, 383)
        fleet_with_mission(4, -2, 9, 0, 0, 0),   // (-35, 251): wholly off the screen
    };
    temp_dir shots;
    hand_script s = show_destination();
    s.snapshot(shots.file("bar.png"));
    click_bar(s, "Done");
    const run_result r = run_turn(listing_style::dash, fleets, s);
    ASSERT_TRUE(r.script_ran_out) << r.console;
    const int move = line_colour(1), patrol = line_colour(3);
    std::vector<pixel> mark = fleet_mark_pixels(25, 449);
    std::erase(mark, pixel{25, 445});  // crossed by its line
    expect_pixels(r.screen, mark, mark_colour, "mark at cell (0, 0)");
    expect_pixels(r.screen, segment_pixels(25, 444, 25, 428), move, "line up from cell (0, 0)");
    expect_pixels(r.screen, square_pixels(25, 427, 1), move, "dot at cell (0, 1)");
    expect_pixels(r.screen, segment_pixels(115, 25, 115, 184), move, "line from above the screen");
    expect_pixels(r.screen, square_pixels(115, 185, 1), move, "dot at cell (3, 12)");
    expect_pixels(r.screen, segment_pixels(639, 383, 536, 383), patrol, "line from right of the screen");
    expect_pixels(r.screen, square_pixels(535, 383, 1), patrol, "dot at cell (17, 3)");
    const frame bar = read_snapshot(shots.file("bar.png"));
    expect_mission_bar(bar);
    expect_pixels(r.screen, segment_pixels(0, 251, 5, 251), BLACK, "nothing of the fleet left of the screen");
    EXPECT_EQ(at(r.screen, 115, 5), at(r.screen, 114, 5)) << "the menu bar is back over the line";
}

// The 500 fleets of the large sample: the last record is drawn, and it is drawn last.
// It is the 540th Fleet, guarding the world it stands on, (23,19): its dot there is in
// the colour of codes 4 and 5, the first of pair 27 in the sample's colors.cfg, 6.
TEST_F(FleetDestinations, FullTableOfTheLargeSample) {
    const std::string large = source_path("examples/large");
    fleet_table fleet;
    turn_file listing(large + "/empire.txt");
    ASSERT_EQ(read_fleets(listing, fleet).loaded, 500);
    const run_result r = run_headless(large, show_destination().text());
    ASSERT_TRUE(r.script_ran_out) << r.console;
    const int xe = tier45.cw * 23 + tier45.xoff, ye = 479 - (tier45.ch * 19 + tier45.yoff);
    expect_pixels(r.screen, square_pixels(xe, ye, 1), BROWN, "the 500th fleet's dot");
}

// On tables made by hand: codes the game does not have.

TEST(DestinationColour, ByMissionCode) {
    const color_pairs& c = turn_colors();
    for (int m = 0; m < 16; ++m) EXPECT_EQ(destination_color(c, m), line_colour(m)) << "code " << m;
    for (int m : {-32768, -1, 16, 17, 100, 32767}) EXPECT_EQ(destination_color(c, m), c[33][0]) << "code " << m;
}

struct hand_table {
    color_pairs colors{};
    fleet_table fleet{};
    hand_table() {
        std::copy(&fleet_turn_colors()[0][0], &fleet_turn_colors()[0][0] + 2 * color_pair_count, &colors[0][0]);
        store_geometry(colors, geometry_of(tier18));
    }
    void add(int number, int x, int y, int mission, int xe, int ye) {
        node& n = fleet[fleet_count(fleet)];
        n = node{};
        n.number = static_cast<short>(number);
        n.xloc = static_cast<short>(x);
        n.yloc = static_cast<short>(y);
        n.mission = static_cast<short>(mission);
        n.xend = static_cast<short>(xe);
        n.yend = static_cast<short>(ye);
    }
};

class HandTable : public vantor_test {};

TEST_F(HandTable, CodesOutsideTheGameAreLinedInTheMarkColour) {
    hand_table t;
    t.add(1, 3, 3, 16, 3, 6);
    t.add(2, 5, 3, -1, 5, 6);
    draw_fleet_marks(true, t.colors, t.fleet);
    for (int x : {screen_x(3), screen_x(5)}) {
        expect_pixels(screen(), fleet_mark_pixels(x, screen_y(3)), mark_colour, "mark");
        expect_pixels(screen(), segment_pixels(x, screen_y(3), x, screen_y(6)), mark_colour, "line");
        expect_pixels(screen(), square_pixels(x, screen_y(6), 1), mark_colour, "dot");
    }
}

TEST_F(HandTable, NoMissionCodeMatchesThemAndOnlyTheFleetsOfTheCodeAreTouched) {
    hand_table t;
    t.add(1, 3, 3, 16, 3, 6);
    t.add(2, 5, 3, -1, 5, 6);
    t.add(3, 7, 3, 4, 7, 6);
    for (int m = 0; m < 16; ++m) search_array(t.fleet, m, WHITE, t.colors);
    int touched = 0;
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x)
            if (screen().pixel[y][x] != BLACK) ++touched;
    const int x = screen_x(7);
    std::set<pixel> expected;
    for (const pixel& p : fleet_mark_pixels(x, screen_y(3))) expected.insert(p);
    for (const pixel& p : segment_pixels(x, screen_y(3), x, screen_y(6))) expected.insert(p);
    for (const pixel& p : square_pixels(x, screen_y(6), 1)) expected.insert(p);
    EXPECT_EQ(touched, int(expected.size()));
    std::vector<pixel> mark = fleet_mark_pixels(x, screen_y(3));
    std::erase(mark, pixel{x, screen_y(3) - 4});
    expect_pixels(screen(), mark, mark_colour, "mark of the guard fleet");
    expect_pixels(screen(), segment_pixels(x, screen_y(3), x, screen_y(6)), WHITE, "its line");
}

TEST_F(HandTable, AnEmptyTableDrawsNothingNotEvenItsFirstRecord) {
    hand_table t;
    draw_fleet_marks(true, t.colors, t.fleet);
    search_array(t.fleet, 0, WHITE, t.colors);  // the all-zero record has code 0
    const frame black{};
    expect_restored(black, screen(), 0, 0, 639, 479);
}

// The mission bar run on the hand-made table: after "Reset" no button brings the
// fleets of codes 16 and -1 back, while "Guard" brings its fleet back.
TEST_F(HandTable, MissionBarNeverMatchesCodesOutsideTheGame) {
    temp_dir dir;
    write_fleet_turn(dir, listing_style::dash, {});
    in_directory here(dir.path());
    hand_table t;
    t.add(1, 3, 3, 16, 3, 6);
    t.add(2, 5, 3, -1, 5, 6);
    t.add(3, 7, 3, 4, 7, 6);
    hand_script s;
    s.hold(100);  // the hand's first move after the bar has put the pointer at (250, 10)
    click_bar(s, "Reset");
    for (const bar_entry& b : mission_buttons()) click_bar(s, b.label);
    click_bar(s, "Done");
    const run_result r = run_scripted(s.text(), [&] { display_fleets(1, t.colors, t.fleet); });
    ASSERT_FALSE(r.script_ran_out) << "Done should have ended the bar";
    EXPECT_EQ(r.status, 0) << r.console;
    for (int x : {screen_x(3), screen_x(5)})
        expect_pixels(r.screen, segment_pixels(x - 4, fleet_row_y - 2, x - 4, fleet_row_y + 2), BLACK, "left segment");
    expect_pixels(r.screen, segment_pixels(screen_x(7) - 4, fleet_row_y - 2, screen_x(7) - 4, fleet_row_y + 2),
                  mark_colour, "the guard fleet's mark");
}

TEST_F(HandTable, PlainModeForEveryFlagButOne) {
    for (int flag : {0, 2, -1}) {
        SCOPED_TRACE("flag " + std::to_string(flag));
        reset_global_state();
        hand_table t;
        t.add(1, 3, 3, 1, 3, 6);
        const run_result r = run_scripted(hand_script().hold(1000).text(), [&] { display_fleets(flag, t.colors, t.fleet); });
        EXPECT_TRUE(r.script_ran_out == false) << "plain mode returns at once";
        expect_pixels(r.screen, fleet_mark_pixels(screen_x(3), fleet_row_y), mark_colour, "mark");
        expect_pixels(r.screen, segment_pixels(screen_x(3), fleet_row_y - 5, screen_x(3), destination_row_y), BLACK,
                      "no line");
        expect_pixels(r.screen, segment_pixels(0, 0, 639, 0), BLACK, "no bar");
    }
}

// Fleets in sectors beyond the map, under the menu bar: what falls on the bar is not
// drawn, what falls on the map is drawn exactly, whichever painter draws it.
struct beyond_the_map_case {
    const char* painter;
    void (*draw)(hand_table& t);
    std::vector<pixel> (*figure)(int x, int y);  // around a fleet's grid point
    int figure_colour;
    int line_colour;  // -1: the painter draws no lines
};

void PrintTo(const beyond_the_map_case& c, std::ostream* out) { *out << c.painter; }

class MarksBeyondTheMap : public vantor_param_test<beyond_the_map_case> {};

TEST_P(MarksBeyondTheMap, KeepOffTheMenuBar) {
    const beyond_the_map_case& c = GetParam();
    draw_menu_bar();
    const frame start_up = screen();
    hand_table t;
    t.add(1, 5, 20, 1, 5, 20);   // (175, 9): the whole figure on the bar
    t.add(2, 8, 19, 0, 8, 19);   // (265, 31): beyond the map, yet wholly below the bar
    t.add(3, 11, 20, 1, 11, 3);  // from the bar down to (355, 383)
    t.add(4, 3, 3, 1, 3, 22);    // from (115, 383) up past the top of the screen
    c.draw(t);
    expect_restored(start_up, screen(), 0, 0, 639, 24);
    expect_pixels(screen(), c.figure(screen_x(8), screen_y(19)), c.figure_colour, "the figure below the bar");
    if (c.line_colour < 0) return;
    expect_pixels(screen(), segment_pixels(screen_x(11), 25, screen_x(11), screen_y(3) - 2), c.line_colour,
                  "the line from the bar, from the map's first row down");
    expect_pixels(screen(), square_pixels(screen_x(11), screen_y(3), 1), c.line_colour, "its dot");
    expect_pixels(screen(), segment_pixels(screen_x(3), screen_y(3) - 5, screen_x(3), 25), c.line_colour,
                  "the line up to the map's first row");
}

std::vector<pixel> top_segment(int x, int y) { return segment_pixels(x - 2, y - 4, x + 2, y - 4); }

INSTANTIATE_TEST_SUITE_P(
    EveryFleetPainter, MarksBeyondTheMap,
    ::testing::Values(
        beyond_the_map_case{"marks and destinations",
                            [](hand_table& t) { draw_fleet_marks(true, t.colors, t.fleet); }, fleet_mark_pixels,
                            fleet_turn_colors()[33][0], fleet_turn_colors()[25][1]},
        beyond_the_map_case{"mission highlight",
                            [](hand_table& t) {
                                search_array(t.fleet, 0, WHITE, t.colors);
                                search_array(t.fleet, 1, WHITE, t.colors);
                            },
                            fleet_mark_pixels, fleet_turn_colors()[33][0], WHITE},
        beyond_the_map_case{"ship type",
                            [](hand_table& t) {
                                for (int i = 0; i < 4; ++i) t.fleet[i].BB = 1;
                                set_color(YELLOW);
                                find_ship('B', t.fleet, t.colors);
                            },
                            top_segment, YELLOW, -1}),
    [](const auto& info) {
        std::string n = info.param.painter;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(HandTable, NoMemoryForTheStripIsTheFatalError) {
    hand_table t;
    t.add(1, 3, 3, 1, 3, 6);
    const run_result r = run_scripted(hand_script().hold(1000).text(), [&] {
        fail_allocation(1);
        display_fleets(1, t.colors, t.fleet);
    });
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.console.find("Error in fleet on line "), std::string::npos) << r.console;
    expect_pixels(r.screen, segment_pixels(0, 0, 639, 0), BLACK, "no bar over an unsaved strip");
}

}  // namespace
}  // namespace vantor::test
