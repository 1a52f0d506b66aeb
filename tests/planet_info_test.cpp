// "Info on a planet": the search of planet.txt on bytes (every line tried, the first
// never compared, the row text and its 72/73-character cut), and whole runs through
// the Planet menu: the pick and its light-red frame, the info box, its wait, the
// screen put back, the end of the command at the top strip, and the failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <source_location>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "data/colors.h"
#include "data/turn_file.h"
#include "planet/planet_info.h"
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "program/vantor.h"
#include "map/redraw.h"
#include "support/file_bytes.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/minimal_turn.h"
#include "support/one_pass.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- the search

struct search_case {
    // Doubles as the test's name suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string bytes;
    short mx, my;
    std::optional<std::string> text;  // the row text found, or none
};

// Makes a failing case print its name instead of the raw bytes of the whole parameter.
std::ostream& operator<<(std::ostream& out, const search_case& c) { return out << c.name; }

// Two lines that hold no coordinates. The first takes the place of the line that is never
// compared, so whatever a case appends after this head is open to the search.
const std::string head = "Total planet database\r\n X,Y   Planet Name           Owner\r\n";

class FindPlanetRow : public ::testing::TestWithParam<search_case> {};

TEST_P(FindPlanetRow, FindsTheFirstLineThatStartsWithTheCell) {
    const search_case& c = GetParam();
    turn_file f = file_of(c.bytes);
    // Recognisable starting values: a failed search must leave all three members alone, which the
    // branch below checks along with the file having been read to its end.
    planet_info_row row{-1, -1, "as it was"};
    const bool found = find_planet_row(f, c.mx, c.my, row);
    ASSERT_EQ(found, c.text.has_value());
    if (!found) {
        EXPECT_TRUE(f.at_end());
        EXPECT_EQ(row.x, -1);
        EXPECT_EQ(row.y, -1);
        EXPECT_STREQ(row.text, "as it was");
        return;
    }
    EXPECT_EQ(row.x, c.mx);
    EXPECT_EQ(row.y, c.my);
    EXPECT_EQ(std::string(row.text), *c.text);
}

// Some cases turn on how the numbers are read. In "12\r\n 3, 4  eaten" x is 12 and y is sought
// past the line end, so it becomes the 3 of the next line; that line is used up and the match
// comes one line later. "003;0004 wide" matches 3,4 because leading zeros and the kind of
// separator do not matter. A file that ends right after y is a match with empty text, while one
// that ends after x is none.
INSTANTIATE_TEST_SUITE_P(
    Lines, FindPlanetRow,
    ::testing::Values(
        search_case{"RowOfTheList", head + "(Coordinates)\r\n 1, 1  One\r\n 3, 4  Alpha   #1  40\r\n", 3, 4,
                    "  Alpha   #1  40"},
        search_case{"FirstLineIsNeverCompared", " 3, 4  first\r\n 3, 4  second\r\n", 3, 4, "  second"},
        search_case{"OnlyTheFirstLineHoldsIt", " 3, 4  first\r\n 4, 3  other\r\n", 3, 4, std::nullopt},
        search_case{"HeadLineBeforeTheRowList",
                    head + " 3, 4  Alpha in the head\r\n(Coordinates)\r\n 3, 4  Alpha   #1  40\r\n", 3, 4,
                    "  Alpha in the head"},
        search_case{"PageBreakLinesAreTriedToo",
                    head + "(Coordinates)\r\nMore planets on page 2\r\n 5, 5 inside the break\r\nh\r\nh\r\n 5, 5  row\r\n",
                    5, 5, " inside the break"},
        search_case{"BlankLinesBetweenRows", head + "(Coordinates)\r\n\r\n\r\n 7, 9  Beta\r\n", 7, 9, "  Beta"},
        search_case{"AnyWidthAnySeparator", head + "003;0004 wide\r\n", 3, 4, " wide"},
        search_case{"BothNumbersMustBeRead", head + " 9, 4  other\r\n 3,--  no y\r\n", 3, 4, std::nullopt},
        search_case{"XThenLineEndTakesTheNextLinesX", head + "12\r\n 3, 4  eaten\r\n 3, 4  found\r\n", 3, 4,
                    "  found"},
        search_case{"ANumberInsideALongLineIsNoRowStart",
                    head + std::string(200, 'x') + " 3, 4 middle\r\n 3, 4  start\r\n", 3, 4, "  start"},
        search_case{"LastRowWithoutLineEnd", head + " 2, 2  last", 2, 2, "  last"},
        search_case{"FileEndsJustAfterY", head + " 2, 2", 2, 2, ""},
        search_case{"CtrlZEndsTheFile", head + "\x1a 2, 2  after\r\n", 2, 2, std::nullopt},
        search_case{"NoSuchRow", head + "(Coordinates)\r\n 1, 1  One\r\n", 3, 4, std::nullopt},
        search_case{"EmptyFile", "", 1, 1, std::nullopt},
        search_case{"FileEndsAfterX", head + " 1", 1, 1, std::nullopt},
        search_case{"NegativeCoordinates", head + "-1,-2  negative\r\n", -1, -2, "  negative"}),
    [](const auto& info) { return std::string(info.param.name); });

// A hit consumes the row's line end too, even though the text is cut, so the next read starts on a
// fresh line.
TEST(FindPlanetRow, TheFileStandsAfterTheRowText) {
    turn_file f = file_of(head + " 3, 4  Alpha\r\nnext line\r\n");
    planet_info_row row;
    ASSERT_TRUE(find_planet_row(f, 3, 4, row));
    EXPECT_EQ(next_line(f), "next line\n");
}

// The rest of a row after y and what the box shows of it.
struct cut_case {
    std::string rest;  // without its line end
    // What is left after the cut: at most 73 characters, without the line end.
    std::string shown;
};

std::string dots(int n) { return std::string(n, '.'); }

// The rule under test: character 73 is kept if it sorts at or after '9', and otherwise the text
// stops at 72. A line end, a blank and the digits 0 to 8 all sort before '9'. Byte 0x94 must count
// as after it, which a comparison of signed chars would get wrong, since there it is negative.
TEST(CutRowText, TheSeventyThirdCharacterDecides) {
    // The written part is 39 characters long, so 33 dots fill it up to 72.
    const std::string s72 = "  Cutter                #1      40 1994" + dots(72 - 39);
    // Guards the cases below: if the literal changed length, the added character would no longer
    // be the 73rd and they would test nothing of the boundary.
    ASSERT_EQ(s72.size(), 72u);
    const cut_case cases[] = {
        {s72, s72},                       // exactly 72: its line end is the 73rd
        {s72 + "0", s72},                 // a digit 0 to 8 or a blank: 72
        {s72 + "8", s72},
        {s72 + " ", s72},
        {s72 + " tail", s72},
        {s72 + "9", s72 + "9"},           // '9' or a letter: 73
        {s72 + "9tail", s72 + "9"},
        {s72 + "A", s72 + "A"},
        {s72 + "z", s72 + "z"},
        {s72 + "\x94", s72 + "\x94"},     // code page 437 after '9' too
        {"  short", "  short"},
        {"", ""},
    };
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.rest);
        // Another row follows the one looked for, so a cut that failed to stop at the line end
        // would show up as extra text.
        turn_file f = file_of(head + "15, 8" + c.rest + "\r\n 1, 1  next\r\n");
        planet_info_row row;
        ASSERT_TRUE(find_planet_row(f, 15, 8, row));
        EXPECT_EQ(std::string(row.text), c.shown);
    }
}

TEST(CutRowText, OnTheBufferItself) {
    // Needs room for 74 bytes: 72 dots, the line end and the closing zero. The line end is then at
    // index 72, the very character that decides the cut.
    char exactly_72[row_text_size];
    const std::string s72 = dots(72);
    std::snprintf(exactly_72, sizeof exactly_72, "%s\n", s72.c_str());
    cut_row_text(exactly_72);
    EXPECT_EQ(std::string(exactly_72), s72);
    // Far below the limit the line end is still removed, and a text that has none, as at the end
    // of a file, comes through unchanged.
    char short_line[row_text_size] = "abc\n";
    cut_row_text(short_line);
    EXPECT_STREQ(short_line, "abc");
    char no_line_end[row_text_size] = "abc";
    cut_row_text(no_line_end);
    EXPECT_STREQ(no_line_end, "abc");
}

// ---------------------------------------------------------------- whole runs

const map_tier& tier = tier18;
// Screen position of a cell's grid point on the 18-cell map. The clicks and the frame checks both
// go through these two, so they agree on where a cell is.
int gx(int i) { return centre_x(tier, i); }
int gy(int j) { return centre_y(tier, j); }

// A small planet.txt that sizes the 18-cell map: a head that lists Alpha, then the
// row list.
const std::string alpha_row = " 3, 4  Alpha Centauri Prime  #1      40 1994     12    3     38    120  1994";
// The coordinates take exactly five characters here and in the Beta row, so substr(5) is the text
// the box should show after y.
const std::string gamma_row = "12, 3  Gamma                 #2      77 1993      5    1     70      ?  1993";
const std::string beta_row = " 7, 9  Beta                  N        * 1990      0    0      0      ?  1990";
// Cell 3,4 is listed twice on purpose, once in the head and once after the marker, with different
// text. Extra rows go at the very end and must bring their own line ends.
std::string planet_text(const std::string& extra_rows = "") {
    return "Total planet database\n X,Y   Planet Name           Owner\n 3, 4  Head listing of Alpha\n 1, 1  Known\n\n"
           " Planets known: 2\n(Coordinates)\n" +
           alpha_row + "\n" + gamma_row + "\n" + beta_row + "\n" + extra_rows;
}

// The minimal turn with this planet.txt.
minimal_turn planet_turn(const std::string& planets = planet_text()) { return minimal_turn("planet.txt", planets); }

constexpr int info_y = 28;  // "Info on a planet" (80,22)-(236,35)

// Leaves the program at the "Select planet" prompt: welcome box closed, menu opened at (140,12),
// item clicked at (150,28). Callers chain their pick onto the returned script.
hand_script info_command(mouse_button b = mouse_button::left) {
    return hand_script().close_welcome_box(b).click(140, 12, b).click(150, info_y, b);
}

const std::string heading_1 = "Coord                               Max  Year               Curr Stored  Year";
const std::string heading_2 = " X,Y   Planet Name           Owner  Prod Seen    ARs  GBs   Prod Points  Scout";

// Checks the whole box, which covers x 0 to 639 and y 0 to 50: rings, gray inside, both headings
// and the row. The default argument is evaluated at the call, so the trace names the test line
// that asked and not this helper.
void expect_info_box(const frame& f, const std::string& x, const std::string& y, const std::string& text,
                     std::source_location where = std::source_location::current()) {
    SCOPED_TRACE(testing::Message() << "from line " << where.line());
    // The four rings, outside in.
    for (auto [d, c] : {std::pair{0, WHITE}, {1, BLUE}, {2, LIGHTBLUE}, {3, BLACK}}) {
        // Ring d lies d pixels in from each side. For the black one, d = 3, that means rows 3 and
        // 47 from x 3 to 636, and columns 3 and 636 from y 3 to 47.
        for (int px = d; px <= 639 - d; ++px) {
            ASSERT_EQ(at(f, px, d), c) << px << "," << d;
            ASSERT_EQ(at(f, px, 50 - d), c) << px << "," << 50 - d;
        }
        for (int py = d; py <= 50 - d; ++py) {
            ASSERT_EQ(at(f, d, py), c) << d << "," << py;
            ASSERT_EQ(at(f, 639 - d, py), c) << 639 - d << "," << py;
        }
    }
    // The first four points are the inner corners, directly inside the black ring, so a ring drawn
    // one pixel too thick is noticed.
    for (auto [px, py] : {std::pair{4, 4}, {635, 4}, {4, 46}, {635, 46}, {320, 25}, {7, 13}, {635, 30}})
        EXPECT_EQ(at(f, px, py), LIGHTGRAY) << px << "," << py;
    expect_text(f, 7, 5, heading_1, BLUE, LIGHTGRAY);
    expect_text(f, 7, 15, heading_2, BLUE, LIGHTGRAY);
    expect_text(f, 10, 30, x, BLACK, LIGHTGRAY);
    expect_text(f, 30, 30, y, BLACK, LIGHTGRAY);
    // Characters are 8 pixels wide, so the longest text, 73 of them from x 48, ends at 631 and
    // leaves four gray columns before the ring. The loop below covers what remains up to 635,
    // where a character that should have been cut would leave pixels.
    expect_text(f, 48, 30, text, BLACK, LIGHTGRAY);
    // Nothing after the row text.
    for (int py = 30; py <= 37; ++py)
        for (int px = 48 + 8 * int(text.size()); px <= 635; ++px) ASSERT_EQ(at(f, px, py), LIGHTGRAY) << px << "," << py;
}

// The light-red square (x - 5, y - 5)-(x + 5, y + 5) around the cell's grid point.
void expect_frame(const frame& f, int i, int j, int colour, std::source_location where = std::source_location::current()) {
    SCOPED_TRACE(testing::Message() << "cell " << i << "," << j << " from line " << where.line());
    const int x = gx(i), y = gy(j);
    // Walks the four sides of an 11 by 11 square at once. Passing BLACK as the colour turns this
    // into a check that an earlier frame has been wiped.
    for (int d = -5; d <= 5; ++d) {
        ASSERT_EQ(at(f, x + d, y - 5), colour);
        ASSERT_EQ(at(f, x + d, y + 5), colour);
        ASSERT_EQ(at(f, x - 5, y + d), colour);
        ASSERT_EQ(at(f, x + 5, y + d), colour);
    }
}

// The strip under the box as before, but for the prompt field where the next pass
// asks for a planet again.
void expect_restored_but_prompt(const frame& before, const frame& after,
                                std::source_location where = std::source_location::current()) {
    // Together the four rectangles cover the strip 0,0 to 639,50 except x 389 to 634, y 7 to 19.
    // That gap is the field where the new prompt is written at (394,10), so its pixels may differ.
    expect_restored(before, after, 0, 0, 639, 6, where);
    expect_restored(before, after, 0, 7, 388, 50, where);
    expect_restored(before, after, 635, 7, 639, 50, where);
    expect_restored(before, after, 389, 20, 634, 50, where);
}

class PlanetInfo : public vantor_test {};

// The click is off the grid point by 6 and 4 pixels, yet the frame has to be centred on the point
// itself and the box has to show that cell's row.
TEST_F(PlanetInfo, TheRowUnderTheHeadingsWithEitherButton) {
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        const minimal_turn t = planet_turn();
        snapshots shot;
        const hand_script script = info_command(b)
                                       .snapshot(shot.file("prompt"))
                                       .click(gx(12) + 6, gy(3) - 4, b)  // near Gamma, inside its cell
                                       .hold(20)
                                       .snapshot(shot.file("box"));
        const run_result r = run_headless(t.dir.path(), script.text());
        // The script running out is the expected end here: the pointer still rests in the box, so
        // the program is waiting and has not returned.
        EXPECT_TRUE(r.script_ran_out) << r.console;
        expect_text(shot["prompt"], 394, 10, "Select planet", RED, LIGHTGRAY);
        const frame box = shot["box"];
        expect_info_box(box, "12", "3", gamma_row.substr(5));
        expect_frame(box, 12, 3, LIGHTRED);
    }
}

// The map and the search read the file differently. The map takes its planets from the rows after
// the marker, but the search tries the head lines too, so the box shows the head's text for 3,4
// and not the Alpha row.
TEST_F(PlanetInfo, AHeadLineWithTheCoordinatesComesFirst) {
    const minimal_turn t = planet_turn();
    snapshots shot;
    const run_result r = run_headless(
        t.dir.path(), info_command().click(gx(3), gy(4)).hold(20).snapshot(shot.file("box")).text());
    EXPECT_TRUE(r.script_ran_out) << r.console;
    expect_info_box(shot["box"], "3", "4", "  Head listing of Alpha");
}

TEST_F(PlanetInfo, TheSeventyThirdCharacterOnTheScreen) {
    const std::string s72 = "  Cutter                #1      40 1994" + dots(72 - 39);
    const cut_case cases[] = {{s72, s72},           {s72 + "0", s72},       {s72 + "8", s72},
                              {s72 + " ", s72},     {s72 + "9", s72 + "9"}, {s72 + "Q", s72 + "Q"},
                              {s72 + "9z", s72 + "9"}};
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.rest);
        // The row comes last in the file and puts a planet at 15,8 on the map, which makes the
        // cell clickable. The text then passes through the search, the cut and the drawing, and
        // not just the buffer functions tested above.
        const minimal_turn t = planet_turn(planet_text("15, 8" + c.rest + "\n"));
        snapshots shot;
        const run_result r = run_headless(
            t.dir.path(), info_command().click(gx(15), gy(8)).hold(20).snapshot(shot.file("box")).text());
        EXPECT_TRUE(r.script_ran_out) << r.console;
        expect_info_box(shot["box"], "15", "8", c.shown);
    }
}

// The wait ends by position and not by a click. Row 50 is the last one of the box, so the pointer
// at y 50 keeps it open and one pixel lower, at 51, closes it.
TEST_F(PlanetInfo, TheBoxStaysWhileThePointerIsInItAndPutsTheScreenBack) {
    const minimal_turn t = planet_turn();
    snapshots shot;
    const hand_script script = hand_script()
                                   .close_welcome_box()
                                   .snapshot(shot.file("before"))
                                   .click(140, 12)
                                   .click(150, info_y)
                                   .click(gx(7), gy(9))
                                   .hold(200)
                                   .snapshot(shot.file("waiting"))  // at (628, 5), where the command put it
                                   .click(300, 30)                  // a click in the box does nothing
                                   .hold(20)
                                   .snapshot(shot.file("clicked"))
                                   .move(300, 50)  // the bottom edge is still in the box
                                   .hold(20)
                                   .snapshot(shot.file("edge"))
                                   .move(300, 51)
                                   .hold(20)
                                   .snapshot(shot.file("closed"));
    const run_result r = run_headless(t.dir.path(), script.text());
    EXPECT_TRUE(r.script_ran_out) << r.console;
    // Three moments of one wait, and the box must be identical in all of them.
    for (const char* name : {"waiting", "clicked", "edge"}) {
        SCOPED_TRACE(name);
        expect_info_box(shot[name], "7", "9", beta_row.substr(5));
    }
    // Closed: what was there before, the next pass's prompt, the frame left on the map.
    const frame closed = shot["closed"];
    // The comparison is with the screen before the menu was opened, so remains of the menu in the
    // strip would fail it as well as remains of the box.
    expect_restored_but_prompt(shot["before"], closed);
    expect_text(closed, 394, 10, "Select planet", RED, LIGHTGRAY);
    expect_frame(closed, 7, 9, LIGHTRED);
}

// Once the pointer leaves the box the command asks again by itself, so the later clicks pick
// planets without another trip through the menu.
TEST_F(PlanetInfo, ANewPickMovesTheFrameAndTheSamePlanetTwiceKeepsOne) {
    const minimal_turn t = planet_turn();
    snapshots shot;
    const hand_script script = info_command()
                                   .click(gx(12), gy(3))
                                   .move(300, 200)
                                   .hold(20)
                                   .snapshot(shot.file("first"))
                                   .click(gx(12) - 3, gy(3) + 3)  // the same planet again
                                   .move(300, 200)
                                   .hold(20)
                                   .snapshot(shot.file("again"))
                                   .click(gx(7), gy(9))
                                   .hold(20)
                                   .snapshot(shot.file("other_box"))
                                   .move(300, 200)
                                   .hold(20)
                                   .snapshot(shot.file("other"));
    const run_result r = run_headless(t.dir.path(), script.text());
    EXPECT_TRUE(r.script_ran_out) << r.console;
    expect_frame(shot["first"], 12, 3, LIGHTRED);
    // Picking the framed planet again must leave its frame standing; wiping the old frame after
    // drawing the new one would erase it here.
    expect_frame(shot["again"], 12, 3, LIGHTRED);
    expect_info_box(shot["other_box"], "7", "9", beta_row.substr(5));
    const frame other = shot["other"];
    // The previous frame is wiped by drawing over it in black, so a single frame is left on the
    // map.
    expect_frame(other, 12, 3, BLACK);
    expect_frame(other, 7, 9, LIGHTRED);
}

// Last pointer position and visibility of a whole run.
struct watched_run {
    run_result run;
    // Starting values outside the screen, so a run whose pointer was never polled cannot pass for
    // one that ended at a real position.
    int x = -1, y = -1;
    bool visible = false;
};

watched_run watch(const std::string& dir, const std::string& script) {
    in_directory here(dir);
    watched_run w;
    // The callback overwrites the same three values on each call, which leaves the state of the
    // last one when the run is over.
    w.run = run_scripted(script, vantor_main, 64, [&](const pointer_model& p) {
        w.x = p.x();
        w.y = p.y();
        w.visible = p.visible();
    });
    return w;
}

TEST_F(PlanetInfo, TheTopStripAtThePromptEndsTheCommandWithThePointerOnPlanet) {
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        const minimal_turn t = planet_turn();
        snapshots shot;
        // The first visit to (300,300) closes the info box; only then does the move to y 3 meet a
        // prompt. While the box is open the same spot lies inside it and would just keep it
        // waiting.
        const hand_script script = hand_script()
                                       .close_welcome_box(b)
                                       .snapshot(shot.file("before"))
                                       .click(140, 12, b)
                                       .click(150, info_y, b)
                                       .click(gx(12), gy(3), b)
                                       .move(300, 300)
                                       .hold(20)
                                       .move(300, 3)  // at the next prompt
                                       .hold(200)
                                       .snapshot(shot.file("ended"));
        const watched_run w = watch(t.dir.path(), script.text());
        EXPECT_TRUE(w.run.script_ran_out) << w.run.console;
        // The command itself moves the pointer: the script last left it at (300,3).
        EXPECT_EQ(w.x, 150);
        EXPECT_EQ(w.y, 15);
        EXPECT_TRUE(w.visible);
        const frame ended = shot["ended"];
        // Here the full strip is compared, prompt field included, because no further pass has
        // written a prompt into it. The frame of the last pick stays on the map all the same.
        EXPECT_TRUE(expect_restored(shot["before"], ended, 0, 0, 639, 50));
        expect_frame(ended, 12, 3, LIGHTRED);
    }
}

// No planet is picked, so no frame is drawn either and the whole screen down to row 479 must match
// the earlier one. The click on "Exit" then shows that the main loop still takes commands.
TEST_F(PlanetInfo, CancelAtTheFirstPromptShowsNoBoxAndTheMainLoopGoesOn) {
    const minimal_turn t = planet_turn();
    snapshots shot;
    const hand_script script = hand_script()
                                   .close_welcome_box()
                                   .snapshot(shot.file("before"))
                                   .click(140, 12)
                                   .click(150, info_y)
                                   .move(400, 0)
                                   .hold(50)
                                   .snapshot(shot.file("ended"))
                                   .click(20, 12);  // "Exit"
    bool box_seen = false;
    in_directory here(t.dir.path());
    const run_result r = run_scripted(script.text(), vantor_main, 64, [&](const pointer_model&) {
        // Three pixels identify the box: the white outer ring, the black inner ring and the gray
        // inside it. The flag is never reset, so a box that came and went between two snapshots is
        // still caught.
        box_seen = box_seen || (get_pixel(0, 0) == WHITE && get_pixel(3, 3) == BLACK && get_pixel(4, 4) == LIGHTGRAY);
    });
    EXPECT_EQ(r.status, 0) << r.console;
    // The program returned by itself through "Exit", before the script had run dry.
    EXPECT_FALSE(r.script_ran_out);
    EXPECT_FALSE(box_seen);
    EXPECT_TRUE(expect_restored(shot["before"], shot["ended"], 0, 0, 639, 479));
}

// ---------------------------------------------------------------- one pass alone

struct info_pass : pass_result {
    bool box_seen = false;  // the info box on the screen after some poll
};

// One pass over the map of the turn's planet.txt; draw adds marks of other commands.
info_pass pass_over(const std::string& dir, const hand_script& steps, void (*draw)(const color_pairs&) = nullptr) {
    // Runs locate_planet without the menu or main loop around it, so a test can see its return
    // value and the pointer state it leaves.
    color_pairs colors{};
    info_pass p;
    // Assigning through the base class fills only the pass_result part. The box_seen flag, set by
    // the callback while one_pass was running, survives.
    pass_result& done = p;
    done = one_pass(
        dir, steps,
        [&] {
            // The order matters: the map has to be on the screen before extra marks go on top of
            // it, and both before the pick, which looks at the pixels.
            redraw_screen(colors);
            if (draw) draw(colors);
            return locate_planet(colors);
        },
        [&](const pointer_model&) {
            p.box_seen = p.box_seen || (get_pixel(0, 0) == WHITE && get_pixel(3, 3) == BLACK && get_pixel(4, 4) == LIGHTGRAY);
        });
    return p;
}

// Another command's mark at an empty cell: two pixels the candidate test looks at.
void mark_empty_cell(const color_pairs&) {
    // Both pixels are 2 away from the grid point and so clear of the frame, whose sides are 5
    // away.
    put_pixel(gx(10) - 2, gy(10) + 2, YELLOW);
    put_pixel(gx(10) + 2, gy(10) - 2, YELLOW);
}

// The marks make the pick accept a cell that planet.txt does not list. The search then finds
// nothing, and the box must still show the picked coordinates, 10 and 10, with no text after them.
TEST_F(PlanetInfo, ACellWithoutARowShowsItsCoordinatesUnderTheHeadings) {
    const minimal_turn t = planet_turn();
    snapshots shot;
    const info_pass p =
        pass_over(t.dir.path(), hand_script().click(gx(10), gy(10)).hold(20).snapshot(shot.file("box")).move(300, 300),
                 mark_empty_cell);
    EXPECT_EQ(p.result, 1);
    EXPECT_TRUE(p.pointer_shown);
    EXPECT_FALSE(p.run.script_ran_out);
    expect_info_box(shot["box"], "10", "10", "");
    expect_frame(p.run.screen, 10, 10, LIGHTRED);
}

// With no row after the marker there is no candidate to pick, so the click on the map ends the
// pass without a frame or box.
TEST_F(PlanetInfo, NoPlanetOnTheMapPicksNothingAndOpensNoFile) {
    // The head alone: an empty map.
    const minimal_turn t = planet_turn(planet_text().substr(0, planet_text().find("(Coordinates)")));
    // Taken away once the map is painted: a search would end the program.
    const info_pass p = pass_over(t.dir.path(), hand_script().click(gx(5), gy(5)),
                                   [](const color_pairs&) { fs::remove("planet.txt"); });
    EXPECT_EQ(p.result, 1);
    // A status of 0 is the proof that the file was not looked for, since a search without
    // planet.txt ends the program with status 1.
    EXPECT_EQ(p.run.status, 0) << p.run.console;
    EXPECT_FALSE(p.run.script_ran_out);
    EXPECT_TRUE(p.pointer_shown);
    EXPECT_FALSE(p.box_seen);
}

// The pointer first rests on the map, where the prompt simply waits, and the move up to y 3 is
// what ends it. The return value is the same 1 as after a completed pick, so it does not tell the
// two apart.
TEST_F(PlanetInfo, CancelReturnsOneWithThePointerShown) {
    const minimal_turn t = planet_turn();
    const info_pass p = pass_over(t.dir.path(), hand_script().move(300, 200).hold(50).move(300, 3));
    EXPECT_EQ(p.result, 1);
    EXPECT_FALSE(p.run.script_ran_out);
    EXPECT_TRUE(p.pointer_shown);
    EXPECT_FALSE(p.box_seen);
}

TEST_F(PlanetInfo, PlanetFileGoneAfterStartUpEndsWithStatusOne) {
    const minimal_turn t = planet_turn();
    std::ostringstream warnings;
    set_warning_stream(&warnings);
    // The callback removes planet.txt by its bare name, so the turn's directory has to be the
    // current one for the whole run.
    in_directory here(t.dir.path());
    const run_result r = run_scripted(info_command().click(gx(12), gy(3)).hold(1000).text(), vantor_main, 64,
                                      [&](const pointer_model& pointer) {
                                          // Reaching the menu item is the moment chosen: start-up
                                          // has already read the file and the search has not
                                          // begun. Later calls at the same spot do no harm, since
                                          // removing a file that is gone just returns false.
                                          if (pointer.x() == 150 && pointer.y() == info_y) fs::remove("planet.txt");
                                      });
    // Has to happen before the local stream is destroyed, or a later warning would be written to a
    // dead object.
    set_warning_stream(nullptr);
    EXPECT_EQ(r.status, 1);
    // The hold of 1000 leaves the script unfinished, so this shows that the stop came from the
    // program.
    EXPECT_FALSE(r.script_ran_out);
    EXPECT_EQ(r.console.find("Error in"), std::string::npos) << r.console;  // no message of the program's own
    EXPECT_EQ(warnings.str(), "vantor: planet.txt cannot be opened to show the planet's row\n");
    expect_frame(r.screen, 12, 3, LIGHTRED);  // the screen as the stop found it
}

TEST_F(PlanetInfo, NoMemoryForTheBoxEndsWithStatusOne) {
    const minimal_turn t = planet_turn();
    std::ostringstream warnings;
    set_warning_stream(&warnings);
    in_directory here(t.dir.path());
    color_pairs colors{};
    const run_result r = run_scripted(hand_script().click(gx(12), gy(3)).hold(1000).text(), [&] {
        redraw_screen(colors);
        // Armed after the redraw, so that the failure falls into the pass and not into the
        // painting of the map.
        fail_allocation(1);
        locate_planet(colors);
    });
    set_warning_stream(nullptr);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(warnings.str(), "vantor: not enough memory to open the planet info box\n");
    // With the box drawn this corner would be white, the colour of its outer ring.
    EXPECT_EQ(at(r.screen, 0, 0), BLACK);  // no box drawn
}

}  // namespace
}  // namespace vantor::test
