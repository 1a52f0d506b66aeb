// The Planet menu: its box and buttons, what closes it, and the screen put back.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

// Drives the Planet menu through scripted mouse input and judges it by pixels. Each test builds a
// hand script that first closes the welcome box, runs it headless on the minimal fixture, then
// examines the final screen, snapshots saved along the way, or the exit status and text output. A
// snapshot holds a state the run later leaves, so a test can compare before with after. Where a
// test asserts that the script ran out, it does so before trusting any picture.
const std::string minimal = source_path("tests/fixtures/minimal");

class PlanetMenu : public vantor_test {};

// Corners x1,y1 to x2,y2 of one button, then tx,ty where its label is drawn, all in screen pixels
// and passed in this order to expect_button.
struct menu_button_case {
    int x1, y1, x2, y2, tx, ty;
    const char* label;
};

// The rows touch without overlapping: one ends at y 21 and the next starts at 22. The first is 13
// pixels high with its label 3 below the top; the others are 14 high with the label 4 below, so
// the table can't be replaced by a fixed step.
constexpr menu_button_case menu_buttons[] = {
    {80, 9, 236, 21, 83, 12, "Planet command menu"},
    {80, 22, 236, 35, 83, 26, "Info on a planet"},
    {80, 36, 236, 49, 83, 40, "Show max production"},
    {80, 50, 236, 63, 83, 54, "List your planets"},
};

TEST_F(PlanetMenu, PlanetShowsPressedUntilTheReleaseThenTheBoxOpensOverIt) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .move(140, 12)
                                                   .press()
                                                   .hold(10)
                                                   .snapshot(out.file("held.png"))
                                                   .release()
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    const frame held = read_snapshot(out.file("held.png"));
    expect_button(held, 117, 7, 175, 19, 123, 10, "Planet", DARKGRAY, button_look::pressed);
    EXPECT_EQ(at(held, 75, 4), BLUE);  // still the menu bar's frame: no box yet
    // The same pixel is the top left corner of the menu box, so its change from blue to white
    // shows that the release opened it.
    EXPECT_EQ(at(r.screen, 75, 4), WHITE);
}

TEST_F(PlanetMenu, OpensBelowTheMenuBarWithItsFourButtons) {
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(140, 12).hold(10).text());
    ASSERT_TRUE(r.script_ran_out);
    const frame& f = r.screen;
    // The box leaves 5 pixels around the buttons on each side: 75 to 80, 236 to 241, 4 to 9 and 63
    // to 68.
    expect_menu_box(f, 75, 4, 241, 68);
    for (const auto& b : menu_buttons)
        expect_button(f, b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, BLUE, button_look::raised);
}

TEST_F(PlanetMenu, LeavingTheBoxWithoutAClickPutsBackExactlyWhatItCovered) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .snapshot(out.file("before.png"))
                                                   .click(140, 12)
                                                   .snapshot(out.file("open.png"))
                                                   .move(400, 300)
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    // Without this check the test would also pass if the click had never opened the menu.
    EXPECT_EQ(at(read_snapshot(out.file("open.png")), 75, 4), WHITE);  // it was open
    // Compares the whole 640 by 480 screen, so a stray mark outside the box fails too.
    expect_restored(read_snapshot(out.file("before.png")), r.screen, 0, 0, 639, 479);
}

TEST_F(PlanetMenu, APressOnTheTitleOrTheFrameDoesNothing) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .click(140, 12)
                                                   .snapshot(out.file("open.png"))
                                                   .click(140, 15)  // the title
                                                   .click(76, 40)   // the frame
                                                   .click(238, 66)  // the face below the last button
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    expect_restored(read_snapshot(out.file("open.png")), r.screen, 0, 0, 639, 479);
}

TEST_F(PlanetMenu, InfoRepeatsUntilTheTopStripThenThePointerRestsOnPlanet) {
    // Either mouse button must work on the Info row, which spans y 22 to 35 and so takes the click
    // at 28.
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        temp_dir out;
        const run_result r = run_headless(minimal, hand_script()
                                                       .close_welcome_box()
                                                       .snapshot(out.file("before.png"))
                                                       .click(140, 12)
                                                       .click(140, 28, b)
                                                       .move(300, 3)
                                                       .hold(10)
                                                       .text());
        ASSERT_TRUE(r.script_ran_out);
        expect_restored(read_snapshot(out.file("before.png")), r.screen, 75, 4, 241, 68);
        // The script left the pointer at (300, 3), one row above the box, so (150, 15) can only
        // come from the program moving it. That point lies inside the Planet button, 117 to 175 by
        // 7 to 19.
        EXPECT_EQ(mouse_pointer().x(), 150);
        EXPECT_EQ(mouse_pointer().y(), 15);
        EXPECT_TRUE(mouse_pointer().visible());
    }
}

TEST_F(PlanetMenu, NoMemoryForTheBoxEndsWithStatusOneAndALineOnStandardError) {
    std::ostringstream warnings;
    set_warning_stream(&warnings);
    fail_allocation(2);  // the welcome box takes the first
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(140, 12).text());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.console, "looking for mouse\nmouse found\n");  // the system itself says nothing
    // Only the word is looked for, so the message can be reworded as long as it still mentions
    // memory.
    EXPECT_NE(warnings.str().find("memory"), std::string::npos) << warnings.str();
}

}  // namespace
}  // namespace vantor::test
