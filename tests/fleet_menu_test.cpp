// The Fleet menu: its box and buttons, what closes it, and the screen put back.
#include <gtest/gtest.h>

#include "platform/mouse_driver.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

const std::string minimal = source_path("tests/fixtures/minimal");

class FleetMenu : public vantor_test {};

struct menu_button_case {
    int x1, y1, x2, y2, tx, ty;
    const char* label;
    int colour;
};

constexpr menu_button_case menu_buttons[] = {
    {159, 9, 315, 21, 162, 12, "Fleet command menu", BLUE},
    {159, 22, 315, 35, 162, 26, "Show fleets/ships", BLUE},
    {159, 36, 315, 49, 162, 40, "Review a fleet", BLUE},
    {159, 50, 315, 63, 162, 54, "Show destination", BLUE},
    {159, 64, 315, 77, 162, 68, "Find/List fleets", BLUE},
    {159, 78, 315, 91, 162, 82, "Show Starbases", RED},
    {159, 92, 315, 105, 162, 96, "Review a Starbase", RED},
    {159, 106, 315, 118, 162, 110, "Show destination", RED},
};

TEST_F(FleetMenu, FleetShowsPressedUntilTheReleaseThenTheBoxOpensOverIt) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .move(200, 12)
                                                   .press()
                                                   .hold(10)
                                                   .snapshot(out.file("held.png"))
                                                   .release()
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    const frame held = read_snapshot(out.file("held.png"));
    expect_button(held, 176, 7, 225, 19, 181, 10, "Fleet", DARKGRAY, button_look::pressed);
    EXPECT_EQ(at(held, 154, 4), BLUE);  // still the menu bar's frame: no box yet
    EXPECT_EQ(at(r.screen, 154, 4), WHITE);
}

TEST_F(FleetMenu, OpensBelowTheMenuBarWithItsEightButtons) {
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(200, 12).hold(10).text());
    ASSERT_TRUE(r.script_ran_out);
    const frame& f = r.screen;
    expect_menu_box(f, 154, 4, 320, 123);
    for (const auto& b : menu_buttons)
        expect_button(f, b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, b.colour, button_look::raised);
}

TEST_F(FleetMenu, LeavingTheBoxWithoutAClickPutsBackExactlyWhatItCovered) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .snapshot(out.file("before.png"))
                                                   .click(200, 12)
                                                   .snapshot(out.file("open.png"))
                                                   .move(400, 300)
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    const frame before = read_snapshot(out.file("before.png")), open = read_snapshot(out.file("open.png"));
    EXPECT_EQ(at(open, 154, 4), WHITE);  // it was open
    expect_restored(before, r.screen, 0, 0, 639, 479);
}

TEST_F(FleetMenu, APressOnTheTitleOrTheFrameDoesNothing) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .click(200, 12)
                                                   .snapshot(out.file("open.png"))
                                                   .click(200, 15)   // the title
                                                   .click(155, 60)   // the frame
                                                   .click(317, 121)  // the face below the last button
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    expect_restored(read_snapshot(out.file("open.png")), r.screen, 0, 0, 639, 479);
}

// The two commands that draw on the map and end without a bar of their own.
TEST_F(FleetMenu, EitherButtonRunsACommandThenThePointerRestsOnFleet) {
    const struct { int y; mouse_button b; } cases[] = {
        {84, mouse_button::left}, {84, mouse_button::right}, {112, mouse_button::left}, {112, mouse_button::right},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.y);
        SCOPED_TRACE(button_word(c.b));
        temp_dir out;
        const run_result r = run_headless(minimal, hand_script()
                                                       .close_welcome_box()
                                                       .snapshot(out.file("before.png"))
                                                       .click(200, 12)
                                                       .click(200, c.y, c.b)
                                                       .hold(10)
                                                       .text());
        ASSERT_TRUE(r.script_ran_out);
        // The box is gone before the command draws; minimal lists no starbase.
        expect_restored(read_snapshot(out.file("before.png")), r.screen, 0, 0, 639, 479);
        EXPECT_EQ(mouse_pointer().x(), 200);
        EXPECT_EQ(mouse_pointer().y(), 14);
        EXPECT_TRUE(mouse_pointer().visible());
    }
}

TEST_F(FleetMenu, AReviewEndsWhenThePointerIsInTheTopStrip) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .snapshot(out.file("before.png"))
                                                   .click(200, 12)
                                                   .click(200, 42)
                                                   .move(300, 3)
                                                   .hold(10)
                                                   .move(20, 200)
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    EXPECT_EQ(r.status, 0);
    expect_restored(read_snapshot(out.file("before.png")), r.screen, 154, 4, 320, 123);
}

TEST_F(FleetMenu, NoMemoryForTheBoxIsTheFatalErrorOfTheFleetModule) {
    fail_allocation(2);  // the welcome box takes the first
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(200, 12).text());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.console.find("Error in fleet on line "), std::string::npos) << r.console;
    EXPECT_NE(r.console.find("Make sure that you have the following files\n"), std::string::npos);
}

}  // namespace
}  // namespace vantor::test
