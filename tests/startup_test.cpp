/*
 * Runs the program headless from start-up and checks how it ends, what it prints and what it
 * draws. Most tests pass a script of mouse actions to run_headless, then inspect the status,
 * console text and final screen. A run whose script is used up can also report status 0, so
 * script_ran_out is what tells an Exit that worked from a program still waiting for input.
 * Pictures from the middle of a run go through PNG snapshots in a temporary directory.
 */
#include <gtest/gtest.h>

#include "build_settings.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "program/vantor.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_hand.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

const std::string minimal = source_path("tests/fixtures/minimal");
const std::string startup_lines = "looking for mouse\nmouse found\n";

class Startup : public vantor_test {};
class MainLoop : public vantor_test {};

TEST_F(Startup, ExitEndsWithStatusZeroAndTheStartupLines) {
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(20, 12).text());
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.script_ran_out);
    EXPECT_EQ(r.console, startup_lines);
}

TEST_F(Startup, MenuBarIsDrawnAsDefined) {
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().text());
    const frame& f = r.screen;
    // Rows 0 and 1 stay black above the bar. From row 2 to row 24 each layer is probed at its top
    // left and bottom right corner, one pixel further in each time, down to the light gray fill at
    // (3, 5).
    EXPECT_EQ(at(f, 0, 0), BLACK);
    EXPECT_EQ(at(f, 639, 1), BLACK);
    EXPECT_EQ(at(f, 0, 2), WHITE);
    EXPECT_EQ(at(f, 639, 24), WHITE);
    EXPECT_EQ(at(f, 1, 3), LIGHTBLUE);
    EXPECT_EQ(at(f, 638, 23), LIGHTBLUE);
    EXPECT_EQ(at(f, 2, 4), BLUE);
    EXPECT_EQ(at(f, 637, 22), BLUE);
    EXPECT_EQ(at(f, 3, 5), LIGHTGRAY);
    EXPECT_EQ(at(f, 636, 21), LIGHTGRAY);
    // x1 and x2 are a button's first and last column, both included, and tx is where its label
    // starts. Neighbours touch without a gap: Exit ends at 49 and General starts at 50.
    struct { int x1, x2, tx; const char* label; } buttons[] = {
        {7, 49, 13, "Exit"},    {50, 116, 56, "General"}, {117, 175, 123, "Planet"},
        {176, 225, 181, "Fleet"}, {226, 276, 232, "Mouse"}, {277, 327, 282, "Reset"},
        {328, 388, 341, "Disk"},  {389, 634, 394, " "},
    };
    for (auto b : buttons) {
        SCOPED_TRACE(b.label);
        // Every pixel: edges light and dark, the two points where the parts meet dark.
        expect_button(f, b.x1, 7, b.x2, 19, b.tx, 10, b.label, BLUE, button_look::raised);
        EXPECT_EQ(at(f, b.x1, 7), LIGHTGRAY);  // cut corner: the bar's fill
    }
}

TEST_F(Startup, WelcomeBoxIsDrawnAndItsAreaRestoredWhenClosed) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .hold(10)
                                                   .snapshot(out.file("box.png"))
                                                   .close_welcome_box()
                                                   .snapshot(out.file("after.png"))
                                                   .text());
    frame box{}, after{};
    ASSERT_TRUE(read_png(out.file("box.png"), box));
    ASSERT_TRUE(read_png(out.file("after.png"), after));
    // Four nested outlines, each one pixel outside the one before. Besides two corners, the middle
    // of the top and left sides is probed: for the black one, (300, 150) and (200, 207).
    const struct { int x1, y1, x2, y2, c; } outlines[] = {
        {200, 150, 400, 265, BLACK}, {199, 149, 401, 266, LIGHTBLUE},
        {198, 148, 402, 267, BLUE},  {197, 147, 403, 268, WHITE},
    };
    for (auto o : outlines) {
        EXPECT_EQ(at(box, o.x1, o.y1), o.c);
        EXPECT_EQ(at(box, o.x2, o.y2), o.c);
        EXPECT_EQ(at(box, (o.x1 + o.x2) / 2, o.y1), o.c);
        EXPECT_EQ(at(box, o.x1, (o.y1 + o.y2) / 2), o.c);
    }
    EXPECT_EQ(at(box, 201, 151), LIGHTGRAY);
    expect_text(box, 230, 175, VANTOR_CREDITS_1, BLUE, LIGHTGRAY);
    expect_text(box, 245, 230, VANTOR_CREDITS_4, BLUE, LIGHTGRAY);
    expect_text(box, 250, 245, VANTOR_CREDITS_5, BLUE, LIGHTGRAY);

    // Closed: the screen under it is back, and the map or blackness shows through.
    expect_restored(after, r.screen, 0, 0, 639, 479);
    // Covers the outermost outline, 207 by 122 pixels. The fatal form stops at the first gray
    // pixel, where a box left on the screen would otherwise report thousands of failures.
    for (int y = 147; y <= 268; ++y)
        for (int x = 197; x <= 403; ++x) ASSERT_NE(at(after, x, y), LIGHTGRAY) << x << "," << y;
}

TEST_F(Startup, TheClickThatClosesTheWelcomeBoxRunsNoCommand) {
    // Pressed over "Exit" while the box is up: the pointer is pinned at (0, 0).
    const run_result r = run_headless(minimal, hand_script().click(20, 12).hold(200).text());
    // If the closing click also reached Exit, the program would end before the hold was used up
    // and this would be false.
    EXPECT_TRUE(r.script_ran_out);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.console, startup_lines);
}

TEST_F(Startup, RightButtonActsLikeLeft) {
    const run_result r = run_headless(
        minimal, hand_script().close_welcome_box(mouse_button::right).click(20, 12, mouse_button::right).text());
    EXPECT_FALSE(r.script_ran_out);
    EXPECT_EQ(r.status, 0);
}

TEST_F(MainLoop, ThePointerOverExitWithoutAPressRunsNothing) {
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().move(20, 12).hold(100).text());
    EXPECT_TRUE(r.script_ran_out);
}

TEST_F(MainLoop, DiskAndThePromptFieldChangeNothing) {
    temp_dir out;
    // x 350 lies in Disk (328 to 388); 500 and 634 lie in the blank button (389 to 634), the last
    // click on its bottom right corner. The snapshot precedes the clicks so that the final screen
    // can be compared with it.
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .snapshot(out.file("before.png"))
                                                   .click(350, 12)
                                                   .click(500, 12)
                                                   .click(634, 19)
                                                   .text());
    frame before{};
    ASSERT_TRUE(read_png(out.file("before.png"), before));
    EXPECT_TRUE(r.script_ran_out);
    expect_restored(before, r.screen, 0, 0, 639, 479);
}

TEST_F(MainLoop, PressedLabelsShowTheirOwnColours) {
    struct { int x, y, x1, x2, tx; const char* label; int pressed_colour; } cases[] = {
        {20, 12, 7, 49, 13, "EXIT", DARKGRAY},
        {250, 12, 226, 276, 232, "Mouse", DARKGRAY},
        {300, 12, 277, 327, 282, "Reset", BLUE},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.label);
        temp_dir out;
        run_headless(minimal,
                     hand_script().close_welcome_box().move(c.x, c.y).press().hold(10).snapshot(out.file("down.png")).text());
        frame down{};
        ASSERT_TRUE(read_png(out.file("down.png"), down));
        // The pressed label sits one pixel right of and below its raised place: EXIT moves from
        // (13, 10) to (14, 11). expect_button is given the raised position in both looks.
        expect_text(down, c.tx + 1, 11, c.label, c.pressed_colour, LIGHTGRAY);
        expect_button(down, c.x1, 7, c.x2, 19, c.tx, 10, c.label, c.pressed_colour, button_look::pressed);
    }
}

TEST_F(MainLoop, ExitRaisesTheButtonWithItsCapitalLabelAfterTheRelease) {
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(20, 12).text());
    // The label keeps the capitals it got from the press, but is blue again and back at its
    // unshifted place.
    expect_text(r.screen, 13, 10, "EXIT", BLUE, LIGHTGRAY);
    expect_button(r.screen, 7, 7, 49, 19, 13, 10, "EXIT", BLUE, button_look::raised);
}

TEST_F(Startup, MissingEmpireListingIsTheInitError175) {
    temp_dir dir;
    // The listing is removed from a copy, because other tests run on the same fixture directory.
    dir.copy_from("tests/fixtures/minimal");
    std::filesystem::remove(dir.file("empire.txt"));
    const run_result r = run_headless(dir.path(), hand_script().close_welcome_box().text());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.console, startup_lines +
                             "Error in init on line 175\n\n"
                             "Make sure that you have the following files\n"
                             "and that they are located in the same directory:\n"
                             "Empire.txt - Detailed empire listing\n"
                             "Report.txt - all of your reports\n"
                             "Planet.txt - Total planet database\n"
                             "Colors.cfg - colors of all the empires\n\n"
                             "Please call " VANTOR_SUPPORT_NAME "\n"
                             VANTOR_SUPPORT_PHONE " and report the error\n");
}

TEST_F(Startup, NoMouseEndsBeforeTheScreenOpensWithStatusOne) {
    test_hand& hand = install_test_hand();
    hand.mouse = false;
    std::ostringstream console;
    set_console_stream(&console);
    // No path expects -1, so the status check fails if vantor_main returns without throwing
    // program_end.
    int status = -1;
    try {
        in_directory here(minimal);
        vantor_main();
    } catch (const program_end& end) {
        status = end.status;
    }
    // Detached here because console is a local: the stream pointer must not outlive it.
    set_console_stream(nullptr);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(console.str(), "looking for mouse\nmouse not found\nyou need a mouse to run this program");
    EXPECT_EQ(hand.polls, 0);
}

TEST_F(Startup, WelcomeBoxWithoutMemoryEndsSilentlyWithStatusOne) {
    // Armed before the run and cleared straight after it, so the checks below allocate normally.
    fail_allocation(1);
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().text());
    fail_allocation(0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.console, startup_lines);
}

}  // namespace
}  // namespace vantor::test
