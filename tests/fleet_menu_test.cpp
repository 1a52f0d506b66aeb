// The Fleet menu: its commands, what each leaves, and no memory for its box.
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

TEST_F(FleetMenu, EitherButtonRunsACommandThenThePointerRestsOnFleet) {
    // The rows 84 and 112 are two commands of the box that the click at (200,12) opens. Each is
    // picked once with the left and once with the right button, so the four cases show that the
    // button makes no difference.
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
        // The script has to run out here, which shows that the program was still going after the
        // command.
        ASSERT_TRUE(r.script_ran_out);
        // The box is gone before the command draws; minimal lists no starbase.
        expect_restored(read_snapshot(out.file("before.png")), r.screen, 0, 0, 639, 479);
        EXPECT_EQ(mouse_pointer().x(), 200);
        // The command was clicked at y 84 or 112, so a pointer at y 14 was put there by the
        // program and not by the script.
        EXPECT_EQ(mouse_pointer().y(), 14);
        EXPECT_TRUE(mouse_pointer().visible());
    }
}

// The click at (200,42) starts the review and y 3, in the strip, ends it. The later move to
// (20,200) takes the pointer off the menu, after which the rectangle from (154,4) to (320,123)
// must look as it did before the menu opened.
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
    // The text stops before the line number, so the test does not depend on where in the module
    // the error is raised.
    EXPECT_NE(r.console.find("Error in fleet on line "), std::string::npos) << r.console;
    EXPECT_NE(r.console.find("Make sure that you have the following files\n"), std::string::npos);
}

}  // namespace
}  // namespace vantor::test
