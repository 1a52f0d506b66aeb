// The ship-type display: the ship-type bar of "Show fleets/ships", the part of the
// 9 x 9 outline each type owns in its colour, "Reset", "Done", the pointer held
// still while a type is drawn; find_ship on tables made by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/colors.h"
#include "data/fleet.h"
#include "data/turn_file.h"
#include "fleet/ship_types.h"
#include "platform/surface.h"
#include "support/bar_press.h"
#include "support/fixture.h"
#include "support/fleet_turn.h"
#include "support/hand_script.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

// Colour index that the generated test turn holds at element e (0 or 1) of colour pair p. The
// expectations look it up here, so they follow the turn's own colour table.
short pair_colour(int p, int e) { return fleet_turn_colors()[p][e]; }
// Element 0 of pair 33 is the colour of a plain fleet mark.
const short mark_colour = fleet_turn_colors()[33][0];

// One button of the bar: its inclusive box, the point where its label starts, and the colour and
// letter of its ship type. A letter of 0 marks a button that draws no type.
struct ship_entry {
    int x1, y1, x2, y2, tx, ty;
    const char* label;  // null: the empty one
    int pair, element;  // pair -1: blue
    char letter;        // 0: no ship type
    // Pair -1 has to be caught before the lookup, since the colour table has no such row.
    int label_colour() const { return pair < 0 ? int(BLUE) : pair_colour(pair, element); }
    // Integer halves: "Scouts", (141, 12)-(280, 23), has its centre at (210, 17).
    int cx() const { return (x1 + x2) / 2; }
    int cy() const { return (y1 + y2) / 2; }
};

// googletest calls this to show a parameter in its messages. A null label prints as empty quotes,
// because streaming a null char pointer is undefined.
void PrintTo(const ship_entry& b, std::ostream* out) { *out << '"' << (b.label ? b.label : "") << '"'; }

// Two rows of five buttons, each 12 pixels high. They end at column 638 and row 23, so column 639
// and row 24 of the strip belong to no button.
const std::vector<ship_entry> ship_bar = {
    {0, 0, 140, 11, 25, 2, "Battleships", 34, 0, 'B'},
    {141, 0, 280, 11, 176, 2, "Cruisers", 34, 1, 'C'},
    {281, 0, 420, 11, 316, 2, "Destroyers", 35, 0, 'D'},
    {421, 0, 560, 11, 466, 2, "Armies", 35, 1, 'A'},
    {561, 0, 638, 11, 580, 2, "Done", -1, 0, 0},
    {0, 12, 140, 23, 25, 14, "Troop Trans", 36, 0, 'T'},
    {141, 12, 280, 23, 186, 14, "Scouts", 36, 1, 'S'},
    {281, 12, 420, 23, 336, 14, "ETACs", 37, 0, 'E'},
    {421, 12, 560, 23, 431, 14, nullptr, -1, 0, 0},
    {561, 12, 638, 23, 580, 14, "Reset", -1, 0, 0},
};

// Finds a button by its label. An unknown label throws, so a misspelt name fails the test instead
// of clicking somewhere else.
const ship_entry& bar_button(const std::string& label) {
    for (const ship_entry& b : ship_bar)
        if (b.label && label == b.label) return b;
    throw std::runtime_error("no button " + label);
}

// The segments of each letter around (x, y), as the ship-type table gives them.
std::vector<pixel> letter_pixels(char letter, int x, int y) {
    // Offsets are from the grid point, with the outline 4 pixels away on every side. B, C and D
    // own the middles of the top, right and bottom, T and A own two opposite corners each, and S
    // and E both own the whole outline.
    std::vector<std::vector<pixel>> parts;
    switch (letter) {
        case 'B': parts = {segment_pixels(x - 2, y - 4, x + 2, y - 4)}; break;
        case 'C': parts = {segment_pixels(x + 4, y - 2, x + 4, y + 2)}; break;
        case 'D': parts = {segment_pixels(x + 2, y + 4, x - 2, y + 4)}; break;
        case 'T':
            // Top left and bottom right corners. Each arm starts at offset 2, where the plain
            // mark's side ends, so it recolours that end pixel as well as adding the corner.
            parts = {segment_pixels(x - 4, y - 2, x - 4, y - 4), segment_pixels(x - 4, y - 4, x - 2, y - 4),
                     segment_pixels(x + 4, y + 2, x + 4, y + 4), segment_pixels(x + 4, y + 4, x + 2, y + 4)};
            break;
        case 'A':
            // Bottom left and top right, the two corners T leaves free, so both types can be read
            // off one mark.
            parts = {segment_pixels(x - 2, y + 4, x - 4, y + 4), segment_pixels(x - 4, y + 4, x - 4, y + 2),
                     segment_pixels(x + 2, y - 4, x + 4, y - 4), segment_pixels(x + 4, y - 4, x + 4, y - 2)};
            break;
        case 'S':
        case 'E': parts = {square_pixels(x, y, 4)}; break;
        default: break;
    }
    std::vector<pixel> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The pixels of a that are not in b, in their old order. The first list is taken by value, so the
// caller's list stays as it is.
std::vector<pixel> without(std::vector<pixel> a, const std::vector<pixel>& b) {
    std::erase_if(a, [&](const pixel& p) { return std::find(b.begin(), b.end(), p) != b.end(); });
    return a;
}

// Fleets of mission 0 along row 3, each with the ship types its letters name.
struct test_fleet {
    // Map column; the row is 3 for all of them.
    int x;
    const char* ships;
    // The types named in the ships text, one letter each. Nothing derives one from the other, so a
    // change to the counts needs the same change here.
    const char* letters;
};
// Columns are two apart, which keeps the outlines well clear of each other. Column 11 has all
// seven types, and column 5 has the two that share the whole outline.
const std::vector<test_fleet> fleets_by_type = {
    {3, "BB=1  CA=2  DD=3", "BCD"},
    {5, "SC=1  ET=1", "SE"},
    {7, "TT=2", "T"},
    {9, "AR=4", "A"},
    {11, "BB=1  CA=1  DD=1  AR=1  TT=1  SC=1  ET=1", "BCDATSE"},
    {13, "SC=1", "S"},
    {15, "ET=1", "E"},
    {17, "DD=-2", "D"},  // a negative count is ships too
};
// Screen row of map row 3: by tier 18's 449 - 22j that is 383.
const int row_y = screen_y(3);

// The size is read before the push, so the fleets are numbered 1, 2, 3 and so on in the order of
// the list.
std::vector<fleet_entry> entries(const std::vector<test_fleet>& fleets) {
    std::vector<fleet_entry> e;
    for (const test_fleet& f : fleets) e.push_back(fleet_with_mission(int(e.size()) + 1, f.x, 3, 0, 0, 0, f.ships));
    return e;
}

bool has(const test_fleet& f, char letter) { return std::string(f.letters).find(letter) != std::string::npos; }

// The steps from the start of the program to the open ship-type bar. It returns a new script each
// time, to which a test adds its own steps.
hand_script show_ships(mouse_button b = mouse_button::left) {
    return hand_script().close_welcome_box(b).click(200, 12, b).click(200, 28, b);
}
// Appends a click on the button's centre to s itself and returns s for chaining. "Done", for
// example, is clicked at (599, 5).
hand_script& click_bar(hand_script& s, const std::string& label, mouse_button b = mouse_button::left) {
    return s.click(bar_button(label).cx(), bar_button(label).cy(), b);
}

// Writes the fleets as a turn into a temporary directory and runs the program on it with the
// script. The directory is a local, so it outlives the run but not this call.
run_result run_turn(const hand_script& script, const std::vector<test_fleet>& fleets = fleets_by_type,
                    listing_style style = listing_style::dash) {
    temp_dir dir;
    write_fleet_turn(dir, style, entries(fleets));
    return run_headless(dir.path(), script.text());
}

// Checks the strip as it looks with no button pressed: ten raised buttons, the cut corners around
// them, and the edge that no button covers.
void expect_ship_bar(const frame& f) {
    for (const ship_entry& b : ship_bar) {
        SCOPED_TRACE(b.label ? b.label : "empty button");
        expect_button(f, b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, b.label_colour(), button_look::raised);
        expect_pixels(f, cut_corner_pixels(b.x1, b.y1, b.x2, b.y2), LIGHTGRAY, "corner outside the button");
    }
    expect_pixels(f, segment_pixels(0, 24, 639, 24), LIGHTGRAY, "the strip's last row");
    expect_pixels(f, segment_pixels(639, 0, 639, 24), LIGHTGRAY, "the strip's last column");
}

// The sides must have the mark's colour and the corners of the outline must be black. B, C and D
// would show up in the first check, while T, A, S and E would also fail the second by their corner
// pixels.
void expect_plain_marks(const frame& f, const std::vector<test_fleet>& fleets = fleets_by_type) {
    for (const test_fleet& t : fleets) {
        SCOPED_TRACE("fleet at column " + std::to_string(t.x));
        const int x = screen_x(t.x);
        expect_pixels(f, fleet_mark_pixels(x, row_y), mark_colour, "mark");
        expect_pixels(f, without(square_pixels(x, row_y, 4), fleet_mark_pixels(x, row_y)), BLACK, "corners");
    }
}

class ShipTypes : public vantor_param_test<listing_style> {};

TEST_P(ShipTypes, BarOverThePlainMarks) {
    const run_result r = run_turn(show_ships(), fleets_by_type, GetParam());
    // These steps never leave the program, so the script running out means it was still waiting
    // for the hand, not that it had ended early.
    ASSERT_TRUE(r.script_ran_out) << r.console;
    expect_ship_bar(r.screen);
    expect_plain_marks(r.screen);
}

INSTANTIATE_TEST_SUITE_P(BothListingStyles, ShipTypes, ::testing::Values(listing_style::dash, listing_style::box),
                         [](const auto& info) { return info.param == listing_style::dash ? "Dash" : "Box"; });

// Each type button draws its letter's segments in its colour around exactly the
// fleets with ships of the type; the rest of every mark stays as it was.
class ShipTypeButton : public vantor_param_test<ship_entry> {};

// Fleets with the type get its segments while the rest of their mark keeps its colour; all other
// fleets must look untouched.
TEST_P(ShipTypeButton, DrawsItsSegmentsAroundTheFleetsOfItsType) {
    const ship_entry& b = GetParam();
    hand_script s = show_ships();
    const run_result r = run_turn(click_bar(s, b.label));
    ASSERT_TRUE(r.script_ran_out) << r.console;
    for (const test_fleet& t : fleets_by_type) {
        SCOPED_TRACE("fleet at column " + std::to_string(t.x));
        const int x = screen_x(t.x);
        const std::vector<pixel> segments = letter_pixels(b.letter, x, row_y);
        if (has(t, b.letter)) {
            expect_pixels(r.screen, segments, b.label_colour(), "its segments");
            expect_pixels(r.screen, without(fleet_mark_pixels(x, row_y), segments), mark_colour, "rest of the mark");
        } else {
            expect_pixels(r.screen, fleet_mark_pixels(x, row_y), mark_colour, "mark untouched");
            // Pixels shared with the plain mark are left out, as they rightly have the mark's
            // colour. For "Battleships" nothing remains, since its segment lies wholly on the
            // mark's top side.
            expect_pixels(r.screen, without(segments, fleet_mark_pixels(x, row_y)), BLACK, "nothing added");
        }
    }
    expect_ship_bar(r.screen);
}

// The seven buttons with a letter, in bar order. This drops "Done", "Reset" and the empty button,
// so every label in the result is non-null, which the test names and click_bar rely on.
std::vector<ship_entry> type_buttons() {
    std::vector<ship_entry> v;
    for (const ship_entry& b : ship_bar)
        if (b.letter) v.push_back(b);
    return v;
}

INSTANTIATE_TEST_SUITE_P(EveryType, ShipTypeButton, ::testing::ValuesIn(type_buttons()), [](const auto& info) {
    // Test names may not hold spaces: "Troop Trans" becomes "TroopTrans".
    std::string n = info.param.label;
    std::erase(n, ' ');
    return n;
});

class ShipTypeBar : public vantor_test {};

TEST_F(ShipTypeBar, ThreeTypesReadOffOneMark) {
    hand_script s = show_ships();
    click_bar(s, "Battleships");
    click_bar(s, "Cruisers");
    click_bar(s, "Destroyers");
    const run_result r = run_turn(s);
    const int x = screen_x(3);
    expect_pixels(r.screen, segment_pixels(x - 2, row_y - 4, x + 2, row_y - 4), pair_colour(34, 0), "top");
    expect_pixels(r.screen, segment_pixels(x + 4, row_y - 2, x + 4, row_y + 2), pair_colour(34, 1), "right");
    expect_pixels(r.screen, segment_pixels(x + 2, row_y + 4, x - 2, row_y + 4), pair_colour(35, 0), "bottom");
    // None of the three types owns the left side, so it keeps the colour of the plain mark.
    expect_pixels(r.screen, segment_pixels(x - 4, row_y + 2, x - 4, row_y - 2), mark_colour, "left");
}

// Both types draw all of the outline, so in column 5, which has both, only the colour clicked last
// can be seen. Columns 13 and 15 have one type each and show that neither click touches the
// other's fleets.
TEST_F(ShipTypeBar, TheLaterOfScoutsAndEtacsCoversTheOutline) {
    hand_script s = show_ships();
    click_bar(s, "Scouts");
    click_bar(s, "ETACs");
    const run_result r = run_turn(s);
    expect_pixels(r.screen, square_pixels(screen_x(5), row_y, 4), pair_colour(37, 0), "scouts and ETACs");
    expect_pixels(r.screen, square_pixels(screen_x(13), row_y, 4), pair_colour(36, 1), "scouts only");
    expect_pixels(r.screen, square_pixels(screen_x(15), row_y, 4), pair_colour(37, 0), "ETACs only");
}

TEST_F(ShipTypeBar, TheSameTypeTwiceChangesNothingMore) {
    temp_dir shots;
    hand_script s = show_ships();
    click_bar(s, "Troop Trans").snapshot(shots.file("once.png"));
    click_bar(s, "Troop Trans").snapshot(shots.file("twice.png"));
    const run_result r = run_turn(s);
    ASSERT_TRUE(r.script_ran_out);
    expect_restored(read_snapshot(shots.file("once.png")), read_snapshot(shots.file("twice.png")), 0, 0, 639, 479);
}

TEST_F(ShipTypeBar, ResetLeavesThePlainMarksAndTheBar) {
    hand_script s = show_ships();
    // All seven types are drawn first, so "Reset" has corner pixels to clear as well as sides to
    // recolour.
    for (const ship_entry& b : type_buttons()) click_bar(s, b.label);
    click_bar(s, "Reset");
    const run_result r = run_turn(s);
    ASSERT_TRUE(r.script_ran_out);
    expect_plain_marks(r.screen);
    expect_ship_bar(r.screen);
}

// While the mouse button is held the clicked button shows its pressed look: the
// label in dark grey, "Scouts"' in black.
bar_press_case held(const char* label, int pressed_colour) {
    // Describes one button to the shared press test: its box and label, its pressed colour, the
    // steps that open the bar, and how to run the finished script.
    const ship_entry& b = bar_button(label);
    return {b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, pressed_colour, [] { return show_ships(); },
            [](const hand_script& s) { return run_turn(s); }};
}

INSTANTIATE_TEST_SUITE_P(ShipTypeBar, BarPress,
                         ::testing::Values(held("Scouts", BLACK), held("Battleships", DARKGRAY), held("ETACs", DARKGRAY),
                                           held("Reset", DARKGRAY), held("Done", DARKGRAY)),
                         press_case_name);

// The empty button at (421, 12)-(560, 23) is never tested: a click there does nothing.
TEST_F(ShipTypeBar, TheEmptyButtonDoesNothing) {
    temp_dir shots;
    hand_script s = show_ships();
    // The empty button has no label for click_bar to find, so its position is given by hand.
    s.snapshot(shots.file("before.png")).click(490, 18);
    const run_result r = run_turn(s);
    ASSERT_TRUE(r.script_ran_out);
    expect_restored(read_snapshot(shots.file("before.png")), r.screen, 0, 0, 639, 479);
}

// The pointer is pinned where a type button was clicked until its drawing is done:
// the hand's move onto "Done" while the button is held does not take the pointer
// there, so the next press is on "Battleships" again. Afterwards it is free.
TEST_F(ShipTypeBar, PointerHeldStillWhileATypeIsDrawn) {
    temp_dir shots;
    // Taken before the bar opens, to compare the strip with once "Done" has closed it.
    hand_script s = hand_script().close_welcome_box().snapshot(shots.file("before.png"));
    s.click(200, 12).click(200, 28);
    // (60, 5) is on "Battleships" and (600, 5) on "Done". Had the pointer followed the move, the
    // second press would have closed the bar and the snapshot would not show it.
    s.move(60, 5).press().move(600, 5).release().press().release().snapshot(shots.file("held.png"));
    s.click(600, 5);  // "Done", now that the pointer is free
    const run_result r = run_turn(s);
    ASSERT_TRUE(r.script_ran_out);
    const frame held = read_snapshot(shots.file("held.png"));
    expect_ship_bar(held);
    expect_pixels(held, letter_pixels('B', screen_x(3), row_y), pair_colour(34, 0), "battleships drawn");
    expect_restored(read_snapshot(shots.file("before.png")), r.screen, 0, 0, 639, 24);
}

// "Done", with either mouse button: the strip exactly as before, the ship-type marks
// left on the map, the main loop back.
class ShipTypeDone : public vantor_param_test<mouse_button> {};

TEST_P(ShipTypeDone, RestoresTheStripAndKeepsTheMarks) {
    const mouse_button b = GetParam();
    temp_dir shots;
    hand_script s = hand_script().close_welcome_box(b).snapshot(shots.file("before.png"));
    s.click(200, 12, b).click(200, 28, b);
    click_bar(s, "Armies", b);
    // The click on "Exit" comes after "Done" and can only end the program if the main loop is
    // back. Status 0 with script steps left over proves that.
    click_bar(s, "Done", b).snapshot(shots.file("after.png")).click(20, 12, b);  // "Exit"
    const run_result r = run_turn(s, fleets_by_type, listing_style::box);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.script_ran_out) << "the main loop should have taken the click on Exit";
    const frame after = read_snapshot(shots.file("after.png"));
    expect_restored(read_snapshot(shots.file("before.png")), after, 0, 0, 639, 24);
    expect_pixels(after, letter_pixels('A', screen_x(9), row_y), pair_colour(35, 1), "armies mark stays");
}

INSTANTIATE_TEST_SUITE_P(BothMouseButtons, ShipTypeDone, ::testing::Values(mouse_button::left, mouse_button::right),
                         [](const auto& info) { return std::string(button_word(info.param)); });

// No fleet at all: neither the marks nor any ship type draws anything; no phantom
// fleet at cell (0, 0).
TEST_F(ShipTypeBar, NoFleetsDrawNothing) {
    temp_dir shots;
    hand_script s = hand_script().close_welcome_box().snapshot(shots.file("before.png"));
    s.click(200, 12).click(200, 28);
    for (const ship_entry& b : type_buttons()) click_bar(s, b.label);
    s.snapshot(shots.file("bar.png"));
    click_bar(s, "Done");
    // The explicit empty list is needed, as leaving it out would give the default fleets.
    const run_result r = run_turn(s, {});
    ASSERT_TRUE(r.script_ran_out) << r.console;
    const frame before = read_snapshot(shots.file("before.png"));
    // Compared from row 25 down, because the open bar covers the strip above. After "Done" the
    // whole screen must match.
    expect_restored(before, read_snapshot(shots.file("bar.png")), 0, 25, 639, 479);
    expect_restored(before, r.screen, 0, 0, 639, 479);
}

// The 500 fleets of the large sample, ETACs shown: the whole outline of every fleet
// with ETACs in their colour (the first of pair 37 in the sample's colors.cfg, 15);
// every other fleet's top-right corner untouched.
TEST_F(ShipTypeBar, FullTableOfTheLargeSample) {
    const std::string large = source_path("examples/large");
    fleet_table fleet;
    turn_file listing(large + "/empire.txt");
    // The expected outlines come from the same listing the program loads, so the test stops here
    // unless all 500 fleets were read.
    ASSERT_EQ(read_fleets(listing, fleet).loaded, 500);
    hand_script s = show_ships();
    const run_result r = run_headless(large, click_bar(s, "ETACs").text());
    ASSERT_TRUE(r.script_ran_out) << r.console;
    // Cells with at least one fleet with ETACs. A fleet without them may share such a cell, and
    // its corner is then rightly drawn for the other fleet.
    std::set<pixel> etac_cells;
    for (const node& f : fleet)
        if (f.ET != 0) etac_cells.insert({f.xloc, f.yloc});
    int with = 0;
    for (const node& f : fleet) {
        // Tier 45's geometry gives (14x, 481 - 10y), so a fleet at (20, 44) stands at (280, 41).
        const int x = tier45.cw * f.xloc + tier45.xoff, y = 479 - (tier45.ch * f.yloc + tier45.yoff);
        if (f.ET != 0) {
            ++with;
            // Stops at the first bad fleet, so one fault does not fill the log with hundreds of
            // messages.
            if (!expect_pixels(r.screen, square_pixels(x, y, 4), WHITE, "ETAC outline")) break;
        } else if (!etac_cells.count({f.xloc, f.yloc})) {
            // The corner is outside the plain mark but on the ETAC outline. Cells are 14 by 10
            // pixels and an outline reaches 4 from its centre, so a neighbour cannot colour it.
            if (!expect_pixels(r.screen, {{x + 4, y - 4}}, BLACK, "corner of a fleet without ETACs")) break;
        }
    }
    // Without a fleet with ETACs the outline check would never have run.
    EXPECT_GT(with, 0);
}

// find_ship on tables made by hand.

struct hand_table {
    color_pairs colors{};
    fleet_table fleet{};
    // Only the geometry is filled in; the colour pairs for ship types stay zero. Any white pixel
    // therefore comes from the drawing colour a test sets.
    hand_table() { store_geometry(colors, geometry_of(tier18)); }
    // Fills the first free row and returns it, so that a test can set its ship counts.
    node& add(int x, int y) {
        node& n = fleet[fleet_count(fleet)];
        n = node{};
        // The cleared row has number 0 and does not count yet, hence the + 1: the first fleet gets
        // number 1.
        n.number = static_cast<short>(fleet_count(fleet) + 1);
        n.xloc = static_cast<short>(x);
        n.yloc = static_cast<short>(y);
        return n;
    }
};

// Scans the whole screen, so a stray pixel far from any fleet is found too.
std::set<pixel> pixels_in(int c) {
    std::set<pixel> s;
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x)
            if (screen().pixel[y][x] == c) s.insert({x, y});
    return s;
}

class FindShip : public vantor_test {};

TEST_F(FindShip, EachLetterDrawsExactlyItsSegmentsInTheDrawingColour) {
    for (char letter : std::string("BCDATSE")) {
        SCOPED_TRACE(std::string("letter ") + letter);
        // Clears the previous letter's drawing, which would otherwise be counted with this one.
        reset_surface();
        hand_table t;
        node& n = t.add(6, 8);
        n.BB = n.CA = n.DD = n.AR = n.TT = n.SC = n.ET = 1;
        set_color(WHITE);
        find_ship(letter, t.fleet, t.colors);
        const std::vector<pixel> expected = letter_pixels(letter, screen_x(6), screen_y(8));
        // Comparing sets catches missing and extra pixels alike, and the corner pixel that two
        // segments of T or A share counts once.
        EXPECT_EQ(pixels_in(WHITE), std::set<pixel>(expected.begin(), expected.end()));
    }
}

TEST_F(FindShip, OnlyFleetsWithShipsOfTheType) {
    hand_table t;
    t.add(2, 2).DD = 0;
    // Any count but zero means ships, so -1 is drawn and the 0 in column 2 is not.
    t.add(4, 2).DD = -1;
    t.add(6, 2).DD = 3;
    set_color(WHITE);
    find_ship('D', t.fleet, t.colors);
    std::set<pixel> expected;
    for (int x : {4, 6})
        for (const pixel& p : letter_pixels('D', screen_x(x), screen_y(2))) expected.insert(p);
    EXPECT_EQ(pixels_in(WHITE), expected);
}

TEST_F(FindShip, NothingForOtherLettersOrAnEmptyTable) {
    hand_table t;
    node& n = t.add(6, 8);
    n.BB = n.CA = n.DD = n.AR = n.TT = n.SC = n.ET = 1;
    set_color(WHITE);
    // The letter is matched exactly: lower case draws nothing, nor does a byte above 127, which is
    // negative where char is signed.
    for (char letter : {'X', 'b', ' ', '\0', '\xC4'}) find_ship(letter, t.fleet, t.colors);
    EXPECT_TRUE(pixels_in(WHITE).empty());
    hand_table empty;
    empty.fleet[0].BB = 1;  // all but the number: still not a fleet
    for (char letter : std::string("BCDATSE")) find_ship(letter, empty.fleet, empty.colors);
    EXPECT_TRUE(pixels_in(WHITE).empty());
}

// The strip under the bar has to be saved before the bar is drawn. When there is no memory for it,
// the program ends with status 1 and a message, leaving the screen as it was.
TEST_F(FindShip, NoMemoryForTheStripIsTheFatalError) {
    hand_table t;
    t.add(3, 3).BB = 1;
    const run_result r = run_scripted(hand_script().hold(1000).text(), [&] {
        // Armed inside the scripted call, right before display_ships, so that setting up the run
        // does not use up the failure.
        fail_allocation(1);
        display_ships(t.colors, t.fleet);
    });
    EXPECT_EQ(r.status, 1);
    // The text is matched only up to the line number, so edits to the source that shift the line
    // do not break the test.
    EXPECT_NE(r.console.find("Error in fleet on line "), std::string::npos) << r.console;
    expect_pixels(r.screen, segment_pixels(0, 0, 639, 0), BLACK, "no bar over an unsaved strip");
}

}  // namespace
}  // namespace vantor::test
