// "Set empire colors": whole runs through the General menu on a small turn: the editor
// box, its buttons, markers, preview and palette; each click giving the right element
// of the right pair and the marker drawn again; "Save" writing the bytes load_colors
// reads back; "Reset" taking pairs 0-24 from the file and keeping 25-44; a save that
// cannot be written; a click on a black swatch outline; leaving the box.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "data/colors.h"
#include "general/empire_colors.h"
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "program/vantor.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/minimal_turn.h"
#include "support/pixels.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// Drives the empire colour editor with scripted mouse input, then checks pixels of the last screen
// and the bytes of colors.cfg. A typical case makes a turn folder whose file holds known colours,
// builds a script that opens the editor and clicks in it, and runs the program headless on that
// folder. The expected table is the starting one with the edited element changed, so a stray write
// to another pair shows as well. Clicks and pixel checks share the same geometry helpers. Where
// the table in memory must differ from the file, or the file must vanish first, change_colors is
// called directly instead.
struct table {
    color_pairs c{};
};

// Empire pairs in many colours, none of them light grey, and the other pairs plain.
table file_table() {
    table t;
    // Pair 0 gets 1 and 9, pair 7 gets 2 and 10. The two ranges do not overlap, so swapped halves
    // show in every pair, and the cycle of six gives neighbours in a row of five different
    // colours. The values 7, 8 and 15 stay free for edits that must stand out.
    for (int p = 0; p < empire_pair_count; ++p) {
        t.c[p][0] = static_cast<short>(p % 6 + 1);         // 1-6
        t.c[p][1] = static_cast<short>(p % 6 + 9);         // 9-14
    }
    for (int p = empire_pair_count; p < stored_pair_count; ++p) {
        t.c[p][0] = 2;
        t.c[p][1] = 3;
    }
    return t;
}

// The minimal turn with the colours of t.
minimal_turn colour_turn(const table& t = file_table()) { return minimal_turn("colors.cfg", colors_file_text(t.c)); }

// Empire e's button, marker and the palette's swatches, where the editor puts them.
int row_of(int e) { return (e - 1) / 5; }
// Empires count from 1 and stand five to a row. Empire 7 is in row 1, column 1, so its button
// starts at (333, 90) and its marker is centred on (378, 100).
int column_of(int e) { return (e - 1) % 5; }
int button_x1(int e) { return 253 + 80 * column_of(e); }
int button_y1(int e) { return 60 + 30 * row_of(e); }
int marker_x(int e) { return 298 + 80 * column_of(e); }
int marker_y(int e) { return 70 + 30 * row_of(e); }
// The centre of a swatch, for colours 1 to 15 in three rows of five. Colour 8 is at (543, 256).
// The black outlines lie 15 pixels from the centre, halfway to the next swatch.
int swatch_x(int colour) { return 483 + 30 * ((colour - 1) % 5); }
int swatch_y(int colour) { return 226 + 30 * ((colour - 1) / 5); }

// Both points lie far from the preview's diagonal, which runs from (253, 210) to (453, 390), so a
// small error in the dividing line does not affect tests that use them.
constexpr int first_half_x = 440, first_half_y = 230;
constexpr int second_half_x = 270, second_half_y = 370;
constexpr int save_x = 540, save_y = 340;
constexpr int reset_x = 540, reset_y = 375;
// The strip between the palette and "Save" shows the current colour, so reading this pixel tells
// what the swatch clicks left selected.
constexpr int strip_x = 540, strip_y = 313;

// Closes the welcome box, opens the menu, picks the entry and moves into the editor box. The last
// move is needed because the editor closes when the pointer is outside its box, and the menu entry
// at x = 100 lies left of the box's edge at 238.
hand_script open_editor(mouse_button b = mouse_button::left) {
    hand_script s;
    s.close_welcome_box(b).click(80, 12, b).click(100, 98, b).move(438, 200);
    return s;
}

// Appends to s itself and returns it, so the call can stand alone or start a chain. The point is
// 12 right and 10 down from the corner, near the middle of the button.
hand_script& pick_empire(hand_script& s, int e, mouse_button b = mouse_button::left) {
    return s.click(button_x1(e) + 12, button_y1(e) + 10, b);
}

// The large marker: black frame, top and right edges in the first colour, bottom and
// left in the second, which also owns three of the corners; black centre pixel.
void expect_marker(const frame& f, int x, int y, int first, int second) {
    SCOPED_TRACE("marker at " + std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(at(f, x - 5, y - 5), BLACK);
    EXPECT_EQ(at(f, x + 5, y + 5), BLACK);
    EXPECT_EQ(at(f, x, y - 5), BLACK);
    EXPECT_EQ(at(f, x, y), BLACK);
    // Radii 1 to 4 fill the space between the centre pixel and the frame at 5. Each step samples
    // the four axes and three diagonals: upper right in the first colour, upper left and lower
    // right in the second.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(at(f, x, y - r), first) << r;
        EXPECT_EQ(at(f, x + r, y), first) << r;
        EXPECT_EQ(at(f, x + r, y - r), first) << r;
        EXPECT_EQ(at(f, x, y + r), second) << r;
        EXPECT_EQ(at(f, x - r, y), second) << r;
        EXPECT_EQ(at(f, x - r, y - r), second) << r;
        EXPECT_EQ(at(f, x + r, y + r), second) << r;
    }
}

void expect_preview(const frame& f, int first, int second) {
    // The upper-right and lower-left samples sit one pixel inside the outline, so they show that
    // each half is filled right into its corner.
    EXPECT_EQ(at(f, 452, 211), first);
    EXPECT_EQ(at(f, first_half_x, first_half_y), first);
    EXPECT_EQ(at(f, 254, 389), second);
    EXPECT_EQ(at(f, second_half_x, second_half_y), second);
    EXPECT_EQ(at(f, 253, 210), BLACK);  // the diagonal's ends and the centre square
    EXPECT_EQ(at(f, 453, 390), BLACK);
    // The centre square is 11 by 11 pixels. The assertion leaves at the first wrong pixel instead
    // of reporting up to 121 of them.
    for (int y = 295; y <= 305; ++y)
        for (int x = 348; x <= 358; ++x) ASSERT_EQ(at(f, x, y), BLACK) << x << "," << y;
}

// "Save" and "Reset" change their labels while they work or after a failure, so this check also
// tells that the editor has gone back to waiting.
void expect_save_and_reset_at_rest(const frame& f) {
    expect_button(f, 463, 325, 623, 355, 523, 335, "Save", BLUE, button_look::raised);
    expect_button(f, 463, 360, 623, 390, 523, 370, "Reset", BLUE, button_look::raised);
}

class EmpireColors : public vantor_test {};

TEST_F(EmpireColors, OpensWithItsBoxButtonsMarkersPreviewAndPalette) {
    // Either mouse button must open the editor and give the same picture.
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        const table t = file_table();
        const minimal_turn trn = colour_turn(t);
        const run_result r = run_headless(trn.dir.path(), open_editor(b).hold(50).text());
        // The console text is printed on failure, as it holds the message of a run that stopped
        // early.
        ASSERT_TRUE(r.script_ran_out) << r.console;
        const frame& f = r.screen;
        // The four outlines, then the light grey face.
        const int outline[4] = {WHITE, BLUE, LIGHTBLUE, BLACK};
        // Walks inward from all four edges at once. Four outlines from 238 and 45 make (242, 49)
        // the first pixel of the face, which is checked next.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(at(f, 238 + k, 200), outline[k]) << k;
            EXPECT_EQ(at(f, 638 - k, 200), outline[k]) << k;
            EXPECT_EQ(at(f, 400, 45 + k), outline[k]) << k;
            EXPECT_EQ(at(f, 400, 399 - k), outline[k]) << k;
        }
        EXPECT_EQ(at(f, 242, 49), LIGHTGRAY);
        EXPECT_EQ(at(f, 630, 205), LIGHTGRAY);
        for (int e = 1; e <= 25; ++e) {
            SCOPED_TRACE("empire " + std::to_string(e));
            const std::string label = std::to_string(e);
            // Empire 1 is selected on opening, so its button alone is pressed and dark grey, and
            // the preview below shows its pair.
            expect_button(f, button_x1(e), button_y1(e), button_x1(e) + 25, button_y1(e) + 20,
                          button_x1(e) + 5, button_y1(e) + 7, label.c_str(), e == 1 ? DARKGRAY : BLUE,
                          e == 1 ? button_look::pressed : button_look::raised);
            expect_marker(f, marker_x(e), marker_y(e), t.c[e - 1][0], t.c[e - 1][1]);
        }
        expect_preview(f, t.c[0][0], t.c[0][1]);
        for (int x = 253; x <= 453; ++x) EXPECT_EQ(at(f, x, 210), BLACK) << x;  // the square's outline
        for (int y = 210; y <= 390; ++y) EXPECT_EQ(at(f, 253, y), BLACK) << y;
        for (int colour = 1; colour <= 15; ++colour) {
            EXPECT_EQ(at(f, swatch_x(colour), swatch_y(colour)), colour);
            EXPECT_EQ(at(f, swatch_x(colour) - 15, swatch_y(colour)), BLACK);  // the outline
        }
        EXPECT_EQ(at(f, 467, 313), BLACK);
        EXPECT_EQ(at(f, strip_x, 307), BLACK);
        // Light grey is the current colour until a swatch is clicked.
        EXPECT_EQ(at(f, strip_x, strip_y), LIGHTGRAY);
        expect_save_and_reset_at_rest(f);
    }
}

// One edit: which empire, which half of its pair, which colour and which mouse button. first_half
// chooses element 0 of the pair, otherwise element 1.
struct edit_case {
    const char* name;
    int empire;
    int colour;
    bool first_half;
    mouse_button button;
    int x = 0, y = 0;  // where the preview is clicked; 0: well inside the half
};

TEST_F(EmpireColors, EachClickGivesTheRightElementAndSaveWritesExactlyTheTable) {
    // A point belongs to the first half where 10(390 - y) is the larger side. At (300, 250) that
    // is 1400 against 1377, so the first colour changes; at (300, 255) it is 1350 against 1377, so
    // the second does. The two corner cases click just inside the outline.
    const edit_case cases[] = {
        {"empire 1, first colour", 1, 14, true, mouse_button::left},
        {"empire 1, second colour", 1, 15, false, mouse_button::right},
        {"empire 7, second colour", 7, 2, false, mouse_button::both},
        {"empire 13, first colour", 13, 8, true, mouse_button::right},
        {"empire 25, first colour", 25, 13, true, mouse_button::left},
        {"empire 21, second colour", 21, 12, false, mouse_button::left},
        // Beside the diagonal, which runs through (300, 252.3): 10(390 - y) against 9(453 - x).
        {"just above the diagonal", 4, 11, true, mouse_button::left, 300, 250},
        {"just below the diagonal", 4, 11, false, mouse_button::right, 300, 255},
        {"upper-right corner", 16, 6, true, mouse_button::left, 452, 211},
        {"lower-left corner", 16, 6, false, mouse_button::left, 254, 389},
    };
    for (const edit_case& c : cases) {
        SCOPED_TRACE(c.name);
        const minimal_turn trn = colour_turn();
        table expected = file_table();
        expected.c[c.empire - 1][c.first_half ? 0 : 1] = static_cast<short>(c.colour);
        hand_script s = open_editor();
        // Empire 1 is already selected when the editor opens, so its cases also cover editing
        // without picking an empire first.
        if (c.empire != 1) pick_empire(s, c.empire, c.button);
        const int px = c.x ? c.x : c.first_half ? first_half_x : second_half_x;
        const int py = c.y ? c.y : c.first_half ? first_half_y : second_half_y;
        s.click(swatch_x(c.colour), swatch_y(c.colour), c.button)
            .click(px, py, c.button);
        // Some empire other than the edited one. Selecting it before the save makes the editor
        // redraw the edited empire's marker, which is checked below.
        const int other = c.empire == 2 ? 3 : 2;
        pick_empire(s, other, c.button).click(save_x, save_y, c.button).hold(50);
        // Catches the warnings to show that a successful save gives none.
        std::ostringstream warnings;
        set_warning_stream(&warnings);
        const run_result r = run_headless(trn.dir.path(), s.text());
        ASSERT_TRUE(r.script_ran_out) << r.console;
        // Compares the whole file, so a change to any other pair, including 25-44, fails the case.
        EXPECT_EQ(trn.dir.read("colors.cfg"), colors_file_text(expected.c));
        EXPECT_EQ(warnings.str(), "");
        {  // and a load gives back the same table
            // load_colors is given no path, so the turn's folder has to be the working directory
            // while it reads.
            in_directory here(trn.dir.path());
            table back;
            // The bounds are the first and last pair, both included, and cover the whole stored
            // table.
            load_colors(back.c, 0, 44);
            // The flat index counts single colours, two to a pair.
            for (int f = 0; f < 2 * stored_pair_count; ++f)
                EXPECT_EQ(flat_color(back.c, f), flat_color(expected.c, f)) << f;
        }
        const frame& f = r.screen;
        const short* pair = expected.c[c.empire - 1];
        expect_marker(f, marker_x(c.empire), marker_y(c.empire), pair[0], pair[1]);
        // The preview belongs to the empire selected last, while the strip keeps the picked colour
        // when the selection changes.
        expect_preview(f, expected.c[other - 1][0], expected.c[other - 1][1]);
        EXPECT_EQ(at(f, strip_x, strip_y), c.colour);
        expect_save_and_reset_at_rest(f);
        expect_button(f, button_x1(c.empire), button_y1(c.empire), button_x1(c.empire) + 25,
                      button_y1(c.empire) + 20, button_x1(c.empire) + 5, button_y1(c.empire) + 7,
                      std::to_string(c.empire).c_str(), BLUE, button_look::raised);
    }
}

TEST_F(EmpireColors, TheMarkerBesideTheButtonWaitsForAnotherEmpireToBeSelected) {
    const minimal_turn trn = colour_turn();
    const table t = file_table();
    hand_script s = open_editor();
    s.click(swatch_x(14), swatch_y(14)).click(first_half_x, first_half_y).hold(50);
    const run_result r = run_headless(trn.dir.path(), s.text());
    // The preview follows the click at once, but the marker still has the file's colours because
    // empire 1 stays selected to the end of the script.
    expect_preview(r.screen, 14, t.c[0][1]);
    expect_marker(r.screen, marker_x(1), marker_y(1), t.c[0][0], t.c[0][1]);
}

TEST_F(EmpireColors, APreviewClickBeforeAnyColourIsPickedGivesLightGrey) {
    const minimal_turn trn = colour_turn();
    table expected = file_table();
    // Empire 5 has pair 4, and the click in the lower-left half changes element 1.
    expected.c[4][1] = LIGHTGRAY;
    hand_script s = open_editor();
    pick_empire(s, 5).click(second_half_x, second_half_y).click(save_x, save_y).hold(50);
    const run_result r = run_headless(trn.dir.path(), s.text());
    EXPECT_EQ(trn.dir.read("colors.cfg"), colors_file_text(expected.c));
    expect_preview(r.screen, expected.c[4][0], LIGHTGRAY);
}

// Black would store as 0 and come back as 1, so an outline is no colour.
TEST_F(EmpireColors, AClickOnABlackSwatchOutlineOrTheCentreSquareChangesNothing) {
    struct outline_click {
        int x, y;
    };
    // Outlines are 15 pixels from the swatch centres: x = 498 is 483 + 15, between the first two
    // columns, and y = 241 lies between the first two rows. (528, 271) is a crossing of two
    // outlines, and (588, 290) lies between colours 14 and 15.
    const outline_click outlines[] = {{498, 250}, {483, 241}, {528, 271}, {588, 290}};
    for (const outline_click& o : outlines) {
        SCOPED_TRACE(std::to_string(o.x) + "," + std::to_string(o.y));
        const minimal_turn trn = colour_turn();
        table expected = file_table();
        expected.c[0][0] = 14;
        hand_script s = open_editor();
        // Colour 14 is picked first and the preview half is clicked last. Had an outline or the
        // centre square changed the current colour, that last click would carry it into the
        // preview and the file.
        s.click(swatch_x(14), swatch_y(14))
            .click(o.x, o.y)
            .click(353, 300)  // the centre square
            .click(first_half_x, first_half_y)
            .click(save_x, save_y)
            .hold(50);
        const run_result r = run_headless(trn.dir.path(), s.text());
        EXPECT_EQ(at(r.screen, strip_x, strip_y), 14);
        expect_preview(r.screen, 14, expected.c[0][1]);
        EXPECT_EQ(trn.dir.read("colors.cfg"), colors_file_text(expected.c));
    }
    // Straight after opening, an outline leaves the current colour light grey.
    const minimal_turn trn = colour_turn();
    table expected = file_table();
    expected.c[0][0] = LIGHTGRAY;
    hand_script s = open_editor();
    s.click(498, 250).click(first_half_x, first_half_y).click(save_x, save_y).hold(50);
    const run_result r = run_headless(trn.dir.path(), s.text());
    EXPECT_EQ(at(r.screen, strip_x, strip_y), LIGHTGRAY);
    EXPECT_EQ(trn.dir.read("colors.cfg"), colors_file_text(expected.c));
}

// A colour from the file that shows as black (16 is drawn as 0) must not swallow the
// diagonal and leave the next empire's preview half black.
TEST_F(EmpireColors, AColourThatShowsAsBlackDoesNotStickToThePreview) {
    table t = file_table();
    // Empire 2's first half now shows as black, the same colour as the diagonal that separates the
    // halves.
    t.c[1][0] = 16;
    const minimal_turn trn = colour_turn(t);
    hand_script s = open_editor();
    pick_empire(s, 2);
    // Moving on to empire 3 repaints the preview over the half that showed black.
    pick_empire(s, 3).hold(50);
    const run_result r = run_headless(trn.dir.path(), s.text());
    expect_preview(r.screen, t.c[2][0], t.c[2][1]);
    // The diagonal crosses x = 300 at about y = 252.3, so these two pixels lie close on either
    // side of it, where black left over from empire 2 would show.
    EXPECT_EQ(at(r.screen, 300, 256), t.c[2][1]);
    EXPECT_EQ(at(r.screen, 300, 249), t.c[2][0]);
}

TEST_F(EmpireColors, ResetTakesTheEmpireColoursBackFromTheFile) {
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        const minimal_turn trn = colour_turn();
        const table t = file_table();
        hand_script s = open_editor();
        // Edits the first colour of empire 1 and then the second of empire 9, so the reset has to
        // undo a change to an empire that is no longer selected as well as one to the current
        // empire.
        s.click(swatch_x(15), swatch_y(15), b).click(first_half_x, first_half_y, b);
        pick_empire(s, 9, b).click(swatch_x(8), swatch_y(8), b).click(second_half_x, second_half_y, b);
        s.click(reset_x, reset_y, b).hold(50);
        const run_result r = run_headless(trn.dir.path(), s.text());
        const frame& f = r.screen;
        // Empire 9 stays selected through the reset, and its preview is drawn again from the
        // file's pair.
        expect_preview(f, t.c[8][0], t.c[8][1]);
        expect_marker(f, marker_x(1), marker_y(1), t.c[0][0], t.c[0][1]);
        expect_marker(f, marker_x(9), marker_y(9), t.c[8][0], t.c[8][1]);
        EXPECT_EQ(at(f, strip_x, strip_y), LIGHTGRAY);
        expect_save_and_reset_at_rest(f);
        // The current colour is light grey again, and the file was not touched.
        hand_script again = s;
        // Repeats the script on a fresh turn and goes on without picking a swatch. The click
        // therefore puts light grey into empire 9's first colour, and the saved file shows that
        // both earlier edits are gone.
        again.click(first_half_x, first_half_y, b).click(save_x, save_y, b).hold(50);
        const minimal_turn trn2 = colour_turn();
        const run_result r2 = run_headless(trn2.dir.path(), again.text());
        table expected = file_table();
        expected.c[8][0] = LIGHTGRAY;
        EXPECT_EQ(trn2.dir.read("colors.cfg"), colors_file_text(expected.c));
        // The first run ended after the reset without a save, so its file must still hold the
        // starting colours.
        EXPECT_EQ(trn.dir.read("colors.cfg"), colors_file_text(t.c));
    }
}

// Only the other-colours editor changes pairs 25-44 in a run; here the table in memory
// is given other values than the file holds.
TEST_F(EmpireColors, ResetKeepsPairs25To44AsTheyAreInMemory) {
    const minimal_turn trn = colour_turn();
    const table in_file = file_table();
    table memory = file_table();
    // The file has no 15 in the empire pairs, so every element that the reset failed to read back
    // would show.
    for (int p = 0; p < empire_pair_count; ++p) memory.c[p][0] = memory.c[p][1] = 15;
    for (int p = empire_pair_count; p < stored_pair_count; ++p) {
        // The file holds 2 and 3 in these pairs. The 9 makes each pair differ from it, and the
        // second value varies with p, such as 9 for pair 25 and 12 for pair 44, so shifted pairs
        // show too.
        memory.c[p][0] = 9;
        memory.c[p][1] = static_cast<short>(p % 16);
    }
    table expected = memory;
    // Pairs 0-24 are expected from the file, the rest from memory.
    for (int p = 0; p < empire_pair_count; ++p)
        for (int k = 0; k < 2; ++k) expected.c[p][k] = in_file.c[p][k];
    in_directory here(trn.dir.path());
    // change_colors is called directly here, so there is no welcome box or menu to pass, and the
    // script starts by moving into the box.
    const run_result r = run_scripted(
        hand_script().move(438, 200).click(reset_x, reset_y).click(save_x, save_y).hold(50).text(),
        [&] { change_colors(memory.c); });
    ASSERT_TRUE(r.script_ran_out);
    // The caller's own table must hold the result, not just the saved file.
    for (int f = 0; f < 2 * stored_pair_count; ++f)
        EXPECT_EQ(flat_color(memory.c, f), flat_color(expected.c, f)) << f;
    EXPECT_EQ(trn.dir.read("colors.cfg"), colors_file_text(expected.c));
}

TEST_F(EmpireColors, AResetWithoutTheFileEndsTheProgram) {
    const minimal_turn trn = colour_turn();
    table memory = file_table();
    in_directory here(trn.dir.path());
    const run_result r = run_scripted(hand_script().move(438, 200).click(reset_x, reset_y).hold(50).text(), [&] {
        // The file goes before the editor opens. The editor works on the table it is handed, so
        // the missing file is first noticed when "Reset" reads it.
        fs::remove(trn.dir.file("colors.cfg"));
        change_colors(memory.c);
    });
    // A failed read ends the run with status 1 and a message, unlike a failed save, which leaves
    // the editor open.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.console, "error reading colors.cfg");
    // The stop leaves the screen as it was while the file was being read.
    expect_button(r.screen, 463, 360, 623, 390, 523, 370, "Resetting", LIGHTRED, button_look::raised);
}

// The file becomes a directory once the editor is open, so the save cannot replace it.
struct failed_save {
    // The finished run together with the warnings written during it, kept apart from the console
    // text.
    run_result run;
    std::string warnings;
};

// Runs the whole program on trn and turns colors.cfg into a directory just before the save. The
// script must click exactly at save_x, save_y, as that position triggers the swap.
failed_save save_into_a_directory(const minimal_turn& trn, hand_script s) {
    std::ostringstream warnings;
    set_warning_stream(&warnings);
    in_directory here(trn.dir.path());
    failed_save out;
    out.run = run_scripted(s.text(), vantor_main, 64, [&](const pointer_model& p) {
        // The hook can be called again with the pointer still on "Save", so the directory test
        // keeps the swap from being done twice. Waiting for that position lets the program load
        // the real file first.
        if (p.x() != save_x || p.y() != save_y || fs::is_directory(trn.dir.file("colors.cfg"))) return;
        fs::remove(trn.dir.file("colors.cfg"));
        fs::create_directory(trn.dir.file("colors.cfg"));
        // A file inside keeps the directory from being empty, so it can neither be deleted by a
        // plain remove nor replaced by a rename.
        trn.dir.write("colors.cfg/keep", "k");
    });
    // The text is copied out because the stream ends with this function.
    out.warnings = warnings.str();
    return out;
}

TEST_F(EmpireColors, ASaveThatCannotBeWrittenShowsFailedUntilTheNextClick) {
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        const minimal_turn trn = colour_turn();
        hand_script s = open_editor(b);
        s.click(swatch_x(14), swatch_y(14), b).click(first_half_x, first_half_y, b).click(save_x, save_y, b).hold(50);
        const failed_save failed = save_into_a_directory(trn, s);
        ASSERT_TRUE(failed.run.script_ran_out) << failed.run.console;
        // The label stays on "Failed" while no further click comes.
        expect_button(failed.run.screen, 463, 325, 623, 355, 523, 335, "Failed", RED, button_look::raised);
        EXPECT_EQ(failed.warnings, "vantor: colors.cfg could not be written; the old file is kept\n");
        EXPECT_TRUE(fs::is_directory(trn.dir.file("colors.cfg")));
        // The failed save must leave what stands in its way untouched.
        EXPECT_EQ(trn.dir.read("colors.cfg/keep"), "k");
        // The failure goes to the warning stream and must not appear as an error on the console.
        EXPECT_EQ(failed.run.console.find("error"), std::string::npos);

        // The next click, wherever it lands in the box, puts the label back.
        const minimal_turn trn2 = colour_turn();
        hand_script more = s;
        // (600, 205) is plain box face, below the empire buttons and above the swatches, so the
        // click has no other effect.
        more.click(600, 205, b).hold(50);
        // This run needs its own turn, since the first one's colors.cfg is now a directory.
        const failed_save after = save_into_a_directory(trn2, more);
        expect_save_and_reset_at_rest(after.run.screen);
        // The edit survives the failed save, so the preview still shows 14.
        expect_preview(after.run.screen, 14, file_table().c[0][1]);
    }
}

TEST_F(EmpireColors, LeavingTheBoxRepaintsTheMapWithTheNewColours) {
    // The same map as a fresh start whose file already holds the edited colour.
    table edited = file_table();
    edited.c[0][0] = 14;
    const minimal_turn reference_turn = colour_turn(edited);
    // A fresh start never opens the editor, so its screen shows what the map must look like in the
    // new colours.
    const run_result reference = run_headless(reference_turn.dir.path(), hand_script().close_welcome_box().hold(50).text());

    struct leave_case {
        const char* name;
        int x, y;
    };
    // The box covers x 238 to 638 and y 45 to 399. The first point still lies on its outline rows
    // at the top, yet already counts as outside.
    const leave_case leaves[] = {{"top rows of the box", 400, 47}, {"left of it", 200, 300}, {"below it", 400, 420}};
    for (const leave_case& l : leaves) {
        SCOPED_TRACE(l.name);
        const minimal_turn trn = colour_turn();
        hand_script s = open_editor();
        s.click(swatch_x(14), swatch_y(14)).click(first_half_x, first_half_y).move(l.x, l.y).hold(50);
        const run_result r = run_headless(trn.dir.path(), s.text());
        ASSERT_TRUE(r.script_ran_out);
        // Rows 25-479 and 0-24 together cover the whole screen, the map area and the strip above
        // it in separate checks.
        expect_restored(reference.screen, r.screen, 0, 25, 639, 479);
        expect_restored(reference.screen, r.screen, 0, 0, 639, 24);
        EXPECT_EQ(trn.dir.read("colors.cfg"), colors_file_text(file_table().c));  // not saved
    }
}

TEST_F(EmpireColors, OpeningAndLeavingAtOnceLeavesTheMapAsItWas) {
    const minimal_turn trn = colour_turn();
    const run_result before = run_headless(trn.dir.path(), hand_script().close_welcome_box().hold(50).text());
    const minimal_turn trn2 = colour_turn();
    hand_script s;
    // Does not use open_editor, which would move into the box. Going from the menu entry straight
    // to (100, 300) stays left of the box, so the editor closes again at once.
    s.close_welcome_box().click(80, 12).click(100, 98).move(100, 300).hold(50);
    const run_result r = run_headless(trn2.dir.path(), s.text());
    // Compares the full 640 by 480 screen with a run that did not open the menu, so remains of the
    // menu or the box would show.
    expect_restored(before.screen, r.screen, 0, 0, 639, 479);
    EXPECT_EQ(trn2.dir.read("colors.cfg"), colors_file_text(file_table().c));
}

}  // namespace
}  // namespace vantor::test
