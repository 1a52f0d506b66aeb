// "Show max production" through the Planet menu: the band bar, the switch, "Done",
// and what a click on a band with each mouse button does to every kind of planet
// row; with the marking pass's walk and looks on rows made by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/planet_db.h"
#include "data/turn_file.h"
#include "planet/max_production.h"
#include "platform/console.h"
#include "program/vantor.h"
#include "support/file_bytes.h"
#include "support/fixture.h"
#include "support/fleet_turn.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/pixels.h"
#include "support/planet_file.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

// ---- the turn ----------------------------------------------------------------

// Band k's colour, flat entry 76 + k of the turn's colors.cfg: thirteen colours told
// apart, none of them the button face (7), dark grey (8) or black.
constexpr int band_colours[13] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15};
// Two colours an empire, in the order the marker uses them; colors_cfg() puts them at flat entries
// 0 to 5.
constexpr int empire1[2] = {12, 14}, empire2[2] = {13, 11}, empire3[2] = {10, 9};

// Builds the 45 lines of two numbers from a flat array of 90. The filler f % 15 + 1 runs from 1 to
// 15, so no entry is left black. The empire pairs and the thirteen band entries then overwrite it:
// band 0 is flat[76], the first number of the line with p = 38, and band 12 is flat[88].
std::string colors_cfg() {
    short flat[90];
    for (int f = 0; f < 90; ++f) flat[f] = short(f % 15 + 1);
    flat[0] = empire1[0], flat[1] = empire1[1];
    flat[2] = empire2[0], flat[3] = empire2[1];
    flat[4] = empire3[0], flat[5] = empire3[1];
    for (int k = 0; k < 13; ++k) flat[76 + k] = short(band_colours[k]);
    flat[89] = 8;
    std::string text;
    for (int p = 0; p < 45; ++p) text += std::to_string(flat[2 * p]) + " " + std::to_string(flat[2 * p + 1]) + "\r\n";
    return text;
}

// A row in the standard columns: the owner field from column 29, the production
// field right-aligned in columns 36-39.
std::string row(int x, int y, const char* name, const char* owner, const char* production) {
    // The widths make the columns, counted from 0: "%2d,%2d" and two blanks fill 0-6, the name
    // 7-28, the owner 29-35 and the production 36-39. A name longer than 22 characters would push
    // the later fields out of place.
    char text[96];
    std::snprintf(text, sizeof text, "%2d,%2d  %-22s%-7s%4s  1994   12    3     40     10  1994\n", x, y, name, owner,
                  production);
    return text;
}

// Coordinates are those of the turn's map; px() and py() turn them into the screen pixel of the
// planet's centre at tier18, which the pixel checks below measure from.
struct planet {
    int x, y;
    const char* owner;
    const char* production;
    int px() const { return centre_x(tier18, x); }
    int py() const { return centre_y(tier18, y); }
};

// The planets of the turn, each showing one case of the bands' edges.
const planet edge39{2, 2, "#1", "39"};       // band "30 a", its top
const planet edge40{4, 2, "#2", "40"};       // band "40 b", its bottom
const planet top159{6, 2, "N", "159"};       // band "150 m", its top; no owner
const planet below29{8, 2, "#3", "29"};      // no band
const planet above160{10, 2, "#1", "160"};   // no band
const planet barren{12, 2, "N", "*"};        // no production
const planet unknown{14, 2, "?", "?"};       // production unknown
const planet stranger{16, 2, "?", "35"};     // band a, owner unknown
const planet outsider{2, 6, "#30", "45"};    // band b, an empire without a colour pair

// The last two planets stand behind a page break, so the tests that look at stranger and outsider
// also show that a pass gets past the "More" line and the three lines after it. The count in the
// closing line has to follow the two lists: seven rows and two rows.
std::string planet_txt() {
    std::string rows;
    for (const planet* p : {&edge39, &edge40, &top159, &below29, &above160, &barren, &unknown})
        rows += row(p->x, p->y, "World", p->owner, p->production);
    rows += "More planets on page 2\n\nCoord                               Max  Year\n X,Y   Planet Name\n";
    for (const planet* p : {&stranger, &outsider}) rows += row(p->x, p->y, "World", p->owner, p->production);
    return planet_file(2, rows + "(End of database, 9 planets)\n");
}

// A turn directory of its own for each test. The fixture is copied first because the two files
// written afterwards replace its planet.txt and colors.cfg; in the other order the copy could
// overwrite them.
struct band_turn {
    temp_dir dir;
    band_turn() {
        dir.copy_from("tests/fixtures/minimal");
        dir.write("planet.txt", planet_txt());
        dir.write("colors.cfg", colors_cfg());
    }
};

// ---- the band bar ------------------------------------------------------------

struct bar_entry {
    // Corners of the button, then the label's position; cx() gives a place to click, for example
    // (4 + 40) / 2 = 22 for band a.
    int x1, y1, x2, y2, tx, ty;
    const char* label;
    int colour, pressed_colour;
    int cx() const { return (x1 + x2) / 2; }
};

// Entry k stands for productions from 30 + 10k to 39 + 10k, so entry 12 covers 150 to 159. The
// buttons adjoin without a gap: each x1 is the x2 before it plus one. Band g is the exception in
// the last column, with a black label when pressed where the others turn dark grey.
const bar_entry band_bar[13] = {
    {4, 7, 40, 19, 6, 10, "30 a", band_colours[0], 8},       {41, 7, 77, 19, 43, 10, "40 b", band_colours[1], 8},
    {78, 7, 114, 19, 80, 10, "50 c", band_colours[2], 8},    {115, 7, 151, 19, 117, 10, "60 d", band_colours[3], 8},
    {152, 7, 188, 19, 154, 10, "70 e", band_colours[4], 8},  {189, 7, 225, 19, 191, 10, "80 f", band_colours[5], 8},
    {226, 7, 262, 19, 228, 10, "90 g", band_colours[6], 0},  {263, 7, 313, 19, 265, 10, "100 h", band_colours[7], 8},
    {314, 7, 361, 19, 316, 10, "110 i", band_colours[8], 8}, {362, 7, 409, 19, 364, 10, "120 j", band_colours[9], 8},
    {410, 7, 457, 19, 412, 10, "130 k", band_colours[10], 8}, {458, 7, 505, 19, 460, 10, "140 l", band_colours[11], 8},
    {506, 7, 553, 19, 508, 10, "150 m", band_colours[12], 8},
};
// Points inside the switch (554-589) and "Done" (590-635), at a height that hits the whole row of
// buttons (7-19).
constexpr int switch_x = 570, done_x = 612, bar_y = 12;

// The first click opens the Planet menu from the menu bar, the second chooses "Show max
// production" in it. The bar starts with the switch OFF, so a test that wants letters has to click
// switch_x itself.
hand_script open_band_bar() { return hand_script().close_welcome_box().click(140, 12).click(150, 43); }

// Appends to the script it is given and returns that same script, so the order of calls is the
// order of the clicks.
hand_script& click_band(hand_script& s, int band, mouse_button b) { return s.click(band_bar[band].cx(), bar_y, b); }

class MaxProduction : public vantor_test {};

TEST_F(MaxProduction, TheBandBarShowsFifteenRaisedButtonsInTheBandColours) {
    band_turn turn;
    const run_result r = run_headless(turn.dir.path(), open_band_bar().hold(100).text());
    ASSERT_TRUE(r.script_ran_out);
    for (const bar_entry& b : band_bar)
        expect_button(r.screen, b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, b.colour, button_look::raised);
    expect_button(r.screen, 554, 7, 589, 19, 560, 10, "OFF", DARKGRAY, button_look::raised);
    expect_button(r.screen, 590, 7, 635, 19, 594, 10, "Done", BLUE, button_look::raised);
}

TEST_F(MaxProduction, ABandHeldDownShowsItsPressedLabelColour) {
    band_turn turn;
    // One ordinary band, the one whose pressed label is black instead of dark grey, and the first
    // of the wider buttons.
    for (int band : {0, 6, 7}) {
        const bar_entry& b = band_bar[band];
        // The script ends with the button still down, so the final screen shows the pressed look;
        // a release would start the band's pass.
        const run_result r = run_headless(turn.dir.path(), open_band_bar().move(b.cx(), bar_y).press().hold(20).text());
        ASSERT_TRUE(r.script_ran_out);
        expect_button(r.screen, b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, b.pressed_colour, button_look::pressed);
    }
}

TEST_F(MaxProduction, TheSwitchTurnsOnInBlueAndOffInDarkGrey) {
    band_turn turn;
    hand_script once = open_band_bar();
    once.click(switch_x, bar_y).hold(50);
    run_result r = run_headless(turn.dir.path(), once.text());
    expect_button(r.screen, 554, 7, 589, 19, 560, 10, "ON", BLUE, button_look::raised);

    hand_script twice = open_band_bar();
    // The second click uses the right button, which shows that the switch reacts to either one.
    twice.click(switch_x, bar_y).click(switch_x, bar_y, mouse_button::right).hold(50);
    r = run_headless(turn.dir.path(), twice.text());
    expect_button(r.screen, 554, 7, 589, 19, 560, 10, "OFF", DARKGRAY, button_look::raised);

    hand_script held = open_band_bar();
    held.move(switch_x, bar_y).press().hold(20);
    r = run_headless(turn.dir.path(), held.text());
    expect_button(r.screen, 554, 7, 589, 19, 560, 10, nullptr, DARKGRAY, button_look::pressed);
}

TEST_F(MaxProduction, DoneBringsTheMenuBarBackAndLeavesThePointerOnPlanet) {
    band_turn turn;
    const run_result before = run_headless(turn.dir.path(), hand_script().close_welcome_box().hold(50).text());
    hand_script s = open_band_bar();
    s.click(done_x, 20).hold(50);  // the line under the button counts too
    int last_x = -1, last_y = -1;
    run_result after;
    {
        // The program is started directly here instead of through run_headless, so that a callback
        // can follow the pointer. The callback overwrites last_x and last_y at each call, which
        // leaves the final position in them.
        in_directory here(turn.dir.path());
        after = run_scripted(s.text(), vantor_main, 64, [&](const pointer_model& p) {
            last_x = p.x();
            last_y = p.y();
        });
    }
    ASSERT_TRUE(after.script_ran_out);
    // The comparison covers the whole screen against a run that never opened the menu, so the bar,
    // the menu box and any leftover of either would show.
    expect_restored(before.screen, after.screen, 0, 0, 639, 479);
    EXPECT_EQ(last_x, 150);
    EXPECT_EQ(last_y, 15);
}

TEST_F(MaxProduction, NewShowMaxProductionStartsWithTheSwitchOff) {
    band_turn turn;
    hand_script s = open_band_bar();
    // Turns the switch ON before leaving and then opens the bar a second time in the same run; a
    // setting kept between the two visits would show as "ON".
    s.click(switch_x, bar_y).click(done_x, bar_y).click(140, 12).click(150, 43).hold(50);
    const run_result r = run_headless(turn.dir.path(), s.text());
    expect_button(r.screen, 554, 7, 589, 19, 560, 10, "OFF", DARKGRAY, button_look::raised);
}

// ---- what a click on a band draws -------------------------------------------

const frame& painted_map(const band_turn& turn) {
    // The frame is static and each call overwrites it, so a reference from an earlier call then
    // shows the newer map. Copy the result if two maps are needed at once.
    static frame f;
    f = run_headless(turn.dir.path(), hand_script().close_welcome_box().hold(50).text()).screen;
    return f;
}

// The figures, by the pixels the definition gives them around a grid point.
void expect_frame(const frame& f, const planet& p, int colour, const char* what) {
    expect_pixels(f, square_pixels(p.px(), p.py(), 5), colour, what);
}

// The empire marker: top-right corners in the first colour, the other corners in the second.
// No frame, where a letter written right of the planet cannot cover it.
void expect_no_frame_left_of_letter(const frame& f, const planet& p, const char* what) {
    // A letter starts at px + 3, so the check keeps the columns from px - 5 to px + 2. That still
    // takes in the frame's whole left side and most of its top and bottom.
    std::vector<pixel> left_part;
    for (const pixel& q : square_pixels(p.px(), p.py(), 5))
        if (q.first < p.px() + 3) left_part.push_back(q);
    expect_pixels(f, left_part, BLACK, what);
}

// Checks chosen pixels on both sides of the diagonal and the black centre. Passing the same colour
// twice checks a marker of one colour, as for an empire without a pair.
void expect_marker(const frame& f, const planet& p, int first, int second, const char* what) {
    const int x = p.px(), y = p.py();
    expect_pixels(f, {{x + 2, y - 2}, {x + 1, y - 1}, {x, y - 2}, {x + 2, y}}, first, what);
    expect_pixels(f, {{x - 2, y + 2}, {x - 2, y - 2}, {x + 2, y + 2}, {x - 1, y + 1}, {x, y + 2}}, second, what);
    expect_pixels(f, {{x, y}}, BLACK, what);
}

// Greyed, the outer ring at distance 2 is dark grey and the ring at distance 1 is black. The inner
// pixels (x + 1, y - 1) and (x - 1, y + 1), coloured in a normal marker, therefore tell the two
// apart.
void expect_greyed_marker(const frame& f, const planet& p, const char* what) {
    expect_pixels(f, square_pixels(p.px(), p.py(), 2), DARKGRAY, what);
    expect_pixels(f, square_pixels(p.px(), p.py(), 1), BLACK, what);
    expect_pixels(f, {{p.px(), p.py()}}, BLACK, what);
}

// The letter's place, (px + 3, py - 4)-(px + 9, py + 5), all black.
void expect_no_letter(const frame& f, const planet& p, const char* what) {
    // The area is 7 by 10 pixels. Column px + 5 and row py + 5 are left out because a frame's
    // right and bottom edges run through them, so the check also works on a framed planet; 54
    // pixels remain.
    std::vector<pixel> area;
    for (int x = p.px() + 3; x <= p.px() + 9; ++x)
        for (int y = p.py() - 4; y <= p.py() + 5; ++y)
            if (x != p.px() + 5 && y != p.py() + 5) area.push_back({x, y});  // the frame's edges may show there
    expect_pixels(f, area, BLACK, what);
}

// The text starts 3 pixels right of the centre and 4 above it, the same corner from which
// expect_no_letter() measures.
void expect_letter(const frame& f, const planet& p, const char* letter, int colour) {
    expect_text(f, p.px() + 3, p.py() - 4, letter, colour, BLACK);
}

// Plays a whole session in one run: the bar is opened, the switch set once, and the bands clicked
// in the order given. The switch comes first so that it holds for each of the clicks; a test that
// changes it between two bands has to build its own script.
run_result click_bands(const band_turn& turn, std::initializer_list<std::pair<int, mouse_button>> clicks,
                       bool switch_on) {
    hand_script s = open_band_bar();
    if (switch_on) s.click(switch_x, bar_y);
    for (const auto& [band, b] : clicks) click_band(s, band, b);
    s.hold(50);
    return run_headless(turn.dir.path(), s.text());
}

TEST_F(MaxProduction, LeftClickFramesTheBandsPlanetsInItsColour) {
    band_turn turn;
    const frame& map = painted_map(turn);
    // Band 0 takes 30 to 39, so of the nine planets just edge39 and stranger are inside it.
    const run_result r = click_bands(turn, {{0, mouse_button::left}}, false);
    // In band a: 39 (empire 1), 35 (owner unknown): framed in band a's colour, symbol as painted.
    expect_frame(r.screen, edge39, band_colours[0], "39 framed");
    expect_marker(r.screen, edge39, empire1[0], empire1[1], "39 marker");
    expect_no_letter(r.screen, edge39, "39 no letter");
    expect_frame(r.screen, stranger, band_colours[0], "35 framed");
    expect_text(r.screen, stranger.px() - 4, stranger.py() - 3, "?", WHITE, BLACK);
    // Outside it: drawn as painted, no frame.
    for (const planet* p : {&edge40, &below29, &above160, &outsider}) {
        // The black frame is checked by itself because the comparison with the painted map would
        // also pass if that map already had a frame.
        expect_frame(r.screen, *p, BLACK, p->production);
        expect_restored(map, r.screen, p->px() - 5, p->py() - 5, p->px() + 5, p->py() + 5);
    }
    // The "*" of a planet without owner is written again in white, over its black centre too.
    expect_text(r.screen, top159.px() - 3, top159.py() - 3, "*", WHITE, BLACK);
    // '*' left as it is, '?' a white "?".
    expect_restored(map, r.screen, barren.px() - 15, barren.py() - 11, barren.px() + 15, barren.py() + 11);
    expect_text(r.screen, unknown.px() - 4, unknown.py() - 3, "?", WHITE, BLACK);
}

TEST_F(MaxProduction, TheBandsEdgesAndAnEmpireWithoutAPair) {
    band_turn turn;
    struct edge_case {
        int band;
        const planet* in;
        const planet* out;
    };
    // Each case pairs a planet just inside a band with one just outside: 40 against 39 for band b,
    // 159 against 160 for band m, and 39 against 29 for band a.
    const edge_case cases[] = {{1, &edge40, &edge39}, {12, &top159, &above160}, {0, &edge39, &below29}};
    for (const edge_case& c : cases) {
        const run_result r = click_bands(turn, {{c.band, mouse_button::left}}, false);
        expect_frame(r.screen, *c.in, band_colours[c.band], c.in->production);
        expect_frame(r.screen, *c.out, BLACK, c.out->production);
    }
    // The outsider's 45 lies in band b, 40 to 49. Its empire has no colour pair, so its marker is
    // white in both halves, while the frame still takes the band's colour.
    const run_result r = click_bands(turn, {{1, mouse_button::left}}, false);
    expect_frame(r.screen, outsider, band_colours[1], "empire 30 framed");
    expect_marker(r.screen, outsider, WHITE, WHITE, "empire 30 white marker");
    expect_text(r.screen, top159.px() - 3, top159.py() - 3, "*", WHITE, BLACK);
}

TEST_F(MaxProduction, LeftClickWithTheSwitchOnWritesTheBandsLetter) {
    band_turn turn;
    // With the switch ON the same left click writes a letter in the band's colour instead of
    // drawing a frame.
    const run_result r = click_bands(turn, {{1, mouse_button::left}}, true);
    for (const planet* p : {&edge40, &outsider}) {
        expect_letter(r.screen, *p, "b", band_colours[1]);
        expect_no_frame_left_of_letter(r.screen, *p, "no frame with the switch ON");
    }
    expect_marker(r.screen, edge40, empire2[0], empire2[1], "40 marker");
}

TEST_F(MaxProduction, RightClickGreysEveryPlanetOutsideTheBand) {
    band_turn turn;
    // The switch changes nothing for planets outside the band; inside it decides whether the
    // letter stands beside the restored symbol.
    for (const bool switch_on : {false, true}) {
        const run_result r = click_bands(turn, {{0, mouse_button::right}}, switch_on);
        // In the band: drawn as painted, marks gone, the letter written again with the switch ON.
        expect_no_frame_left_of_letter(r.screen, edge39, "39 no frame");
        expect_marker(r.screen, edge39, empire1[0], empire1[1], "39 marker");
        if (switch_on) expect_letter(r.screen, edge39, "a", band_colours[0]);
        else expect_no_letter(r.screen, edge39, "39 no letter");
        // Outside it: greyed, an unowned planet's "*" in dark grey.
        for (const planet* p : {&edge40, &below29, &above160, &outsider}) {
            expect_greyed_marker(r.screen, *p, p->production);
            expect_no_letter(r.screen, *p, p->production);
        }
        expect_text(r.screen, top159.px() - 3, top159.py() - 3, "*", DARKGRAY, BLACK);
        // '*' greyed, '?' a dark grey "?".
        expect_frame(r.screen, barren, BLACK, "* framed black");
        expect_text(r.screen, barren.px() - 3, barren.py() - 3, "*", DARKGRAY, BLACK);
        expect_text(r.screen, unknown.px() - 4, unknown.py() - 3, "?", DARKGRAY, BLACK);
    }
}

TEST_F(MaxProduction, RightClickRemovesTheMarksALeftClickMade) {
    band_turn turn;
    for (const bool switch_on : {false, true}) {
        // Both clicks fall in one run, since the second has to undo what the first drew. With the
        // switch OFF the left click leaves a frame to be erased; with it ON the letter is written
        // by the left click and must still be there after the right one.
        const run_result r = click_bands(turn, {{0, mouse_button::left}, {0, mouse_button::right}}, switch_on);
        expect_no_frame_left_of_letter(r.screen, edge39, "frame removed");
        if (switch_on) expect_letter(r.screen, edge39, "a", band_colours[0]);
        else expect_no_letter(r.screen, edge39, "no letter");
    }
}

TEST_F(MaxProduction, BothButtonsTogetherGiveTheRightButtonsResult) {
    band_turn turn;
    const run_result both = click_bands(turn, {{0, mouse_button::both}}, false);
    const run_result right = click_bands(turn, {{0, mouse_button::right}}, false);
    // Starts at y = 20, just below the bar's buttons, so that the map alone is compared.
    expect_restored(right.screen, both.screen, 0, 20, 639, 479);
    // Equal screens alone would also result if neither click did anything; a greyed planet shows
    // that the pass ran.
    expect_greyed_marker(both.screen, edge40, "40 greyed");
}

TEST_F(MaxProduction, SeveralBandsBuildUpOneMap) {
    band_turn turn;
    hand_script s = open_band_bar();
    click_band(s, 0, mouse_button::left);
    // Turning the switch ON between the two bands gives the map a frame from the first pass and
    // letters from the second. For band b the 39 is outside, and a left click redraws its symbol
    // without removing its mark, so the frame of band a survives.
    s.click(switch_x, bar_y);
    click_band(s, 1, mouse_button::left);
    s.hold(50);
    const run_result r = run_headless(turn.dir.path(), s.text());
    expect_frame(r.screen, edge39, band_colours[0], "a framed");
    expect_frame(r.screen, stranger, band_colours[0], "a framed");
    expect_letter(r.screen, edge40, "b", band_colours[1]);
    expect_letter(r.screen, outsider, "b", band_colours[1]);
}

TEST_F(MaxProduction, TheMarksStayAfterDone) {
    band_turn turn;
    hand_script s = open_band_bar();
    click_band(s, 0, mouse_button::left);
    s.click(done_x, bar_y).hold(50);
    const run_result r = run_headless(turn.dir.path(), s.text());
    expect_frame(r.screen, edge39, band_colours[0], "39 framed after Done");
    const run_result before = run_headless(turn.dir.path(), hand_script().close_welcome_box().hold(50).text());
    // Covers the strip where the buttons were, not the map, because the marks there are meant to
    // differ from the plain run.
    expect_restored(before.screen, r.screen, 4, 6, 635, 19);
}

TEST_F(MaxProduction, APassWithoutPlanetTxtMarksNothingAndSaysSo) {
    band_turn turn;
    const frame map = painted_map(turn);
    hand_script s = open_band_bar();
    s.move(band_bar[0].cx(), bar_y).press().release().hold(50);
    std::ostringstream warnings;
    // The stream is a local object, so it is taken out again with a null pointer after the run,
    // before the checks and before it goes out of scope.
    set_warning_stream(&warnings);
    run_result r;
    {
        in_directory here(turn.dir.path());
        r = run_scripted(s.text(), vantor_main, 64, [&](const pointer_model& p) {
            // The file has to be there while the turn is loaded and the map painted, and gone when
            // the band's pass reads it. The condition is met as soon as the pointer stands over
            // band a with no button down, that is before the press. It is met again after the
            // release, where removing a missing file does no harm.
            if (p.x() == band_bar[0].cx() && p.buttons() == 0) std::filesystem::remove("planet.txt");
        });
    }
    set_warning_stream(nullptr);
    EXPECT_TRUE(r.script_ran_out);
    EXPECT_NE(warnings.str().find("planet.txt"), std::string::npos) << warnings.str();
    // Nothing below the bar may change: without rows the pass neither marks nor greys a planet.
    expect_restored(map, r.screen, 0, 20, 639, 479);
}

// ---- the pass's walk and looks -----------------------------------------------

TEST(MaxProductionRows, TheWalkTakesEveryRowAndStopsAtTheEnd) {
    // An expected row holds five numbers. Empire is 12 for "#12", 0 for "N" and -1 for "?". Mark
    // is 0 when the production is a number and otherwise the character found, with the value then
    // 0.
    struct walk_case {
        std::string text;
        std::vector<std::vector<int>> rows;  // x, y, empire, mark, value
    };
    // The cases cover a row behind the end line, which is not taken, a page break of "More" and
    // three lines, a last row without a line end, which still counts, and rows cut off before the
    // production, which are dropped while complete rows before them stay.
    const walk_case cases[] = {
        {"(C)\n 3, 4  Alpha                 #12    40\n 5, 6  Beta                  N      *\n(End)\n 7, 7  Gamma    ?  ?\n",
         {{3, 4, 12, 0, 40}, {5, 6, 0, '*', 0}}},
        {"(C)\n 3, 4  Alpha                 ?      ?\nMore\na\nb\nc\n 8, 9  Beta                  #2  151", {{3, 4, -1, '?', 0}, {8, 9, 2, 0, 151}}},
        {"(C)\n", {}},
        {"head only\n", {}},
        {"(C)\n 3, 4  Cut", {}},
        {"(C)\n 3, 4  Alpha                 #1     40\n 5, 5  Cut short             N", {{3, 4, 1, 0, 40}}},
        {"(C)\n 3, 4  Alpha                 #1     x\n", {{3, 4, 1, 'x', 0}}},
        // A line end after the first number does not end the pass's walk; y stays from the row before.
        {"(C)\n 3, 4  Alpha                 #1     40\n7\n, 2  Beta                  N   50\n", {{3, 4, 1, 0, 40}, {7, 4, 0, 0, 50}}},
    };
    for (const walk_case& c : cases) {
        turn_file f = file_of(c.text);
        const std::vector<production_row> rows = read_production_rows(f);
        std::vector<std::vector<int>> got;
        // Each row is flattened to plain numbers so that a failed comparison prints readable
        // values.
        for (const production_row& r : rows)
            got.push_back({r.x, r.y, r.empire, r.production.mark, r.production.value});
        EXPECT_EQ(got, c.rows) << c.text;
    }
}

TEST(MaxProductionRows, LooksByFieldButtonAndBand) {
    // Here lower is the band's smallest production and button is 1 for the left and 0 for the
    // right button. For lower = 30, a value of 39 is marked by the left button, while 40 is drawn
    // normally.
    struct look_case {
        int mark, value, lower, button;
        planet_look look;
    };
    // A star or question mark gets a look of its own whatever the band, and the button picks
    // between its two forms. The 'x' cases use lower = 0 on purpose: their value 0 would fall in a
    // band from 0 to 9, yet they count as outside because the field held no number.
    const look_case cases[] = {
        {0, 39, 30, 1, planet_look::marked},       {0, 40, 30, 1, planet_look::normal},
        {0, 40, 40, 0, planet_look::mark_removed}, {0, 29, 30, 0, planet_look::greyed},
        {0, 159, 150, 1, planet_look::marked},     {0, 160, 150, 0, planet_look::greyed},
        {'*', 0, 30, 1, planet_look::unchanged},   {'*', 0, 30, 0, planet_look::greyed_star},
        {'?', 0, 30, 1, planet_look::question_white}, {'?', 0, 30, 0, planet_look::question_grey},
        {'x', 0, 0, 1, planet_look::normal},       {'x', 0, 0, 0, planet_look::greyed},  // no number: no band
    };
    for (const look_case& c : cases) {
        // Just the production field is filled in, since the expected look depends on nothing else
        // in the row; position and owner matter when it is drawn.
        production_row row;
        row.production.mark = c.mark;
        row.production.value = short(c.value);
        EXPECT_EQ(look_of(row, c.lower, c.button), c.look) << c.mark << " " << c.value << " " << c.lower;
    }
}

}  // namespace
}  // namespace vantor::test
