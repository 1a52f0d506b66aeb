// The General menu: its box and buttons, what closes it, and the screen put back.
#include <gtest/gtest.h>

#include <filesystem>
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

const std::string minimal = source_path("tests/fixtures/minimal");

class GeneralMenu : public vantor_test {};

struct menu_button_case {
    int x1, y1, x2, y2, tx, ty;
    const char* label;
};

constexpr menu_button_case menu_buttons[] = {
    {9, 9, 176, 21, 13, 12, "General command menu"}, {9, 22, 176, 35, 13, 26, "Read a report"},
    {9, 36, 176, 49, 13, 40, "Show all reports"},    {9, 50, 176, 63, 13, 54, "Read all reports"},
    {9, 64, 176, 77, 13, 68, "Empire profile"},      {9, 78, 176, 91, 13, 82, "Other empires"},
    {9, 92, 176, 105, 13, 96, "Set empire colors"},  {9, 106, 176, 118, 13, 109, "Set other colors"},
};

TEST_F(GeneralMenu, GeneralShowsPressedUntilTheReleaseThenTheBoxOpensOverIt) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .move(80, 12)
                                                   .press()
                                                   .hold(10)
                                                   .snapshot(out.file("held.png"))
                                                   .release()
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    const frame held = read_snapshot(out.file("held.png"));
    expect_button(held, 50, 7, 116, 19, 56, 10, "General", DARKGRAY, button_look::pressed);
    EXPECT_EQ(at(held, 4, 4), BLUE);  // still the menu bar's frame: no box yet
    EXPECT_EQ(at(r.screen, 4, 4), WHITE);
}

TEST_F(GeneralMenu, OpensBelowTheMenuBarWithItsEightButtons) {
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(80, 12).hold(10).text());
    ASSERT_TRUE(r.script_ran_out);
    const frame& f = r.screen;
    expect_menu_box(f, 4, 4, 181, 122);
    for (const auto& b : menu_buttons)
        expect_button(f, b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, BLUE, button_look::raised);
}

TEST_F(GeneralMenu, LeavingTheBoxWithoutAClickPutsBackExactlyWhatItCovered) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .snapshot(out.file("before.png"))
                                                   .click(80, 12)
                                                   .snapshot(out.file("open.png"))
                                                   .move(400, 300)
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    EXPECT_EQ(at(read_snapshot(out.file("open.png")), 4, 4), WHITE);  // it was open
    expect_restored(read_snapshot(out.file("before.png")), r.screen, 0, 0, 639, 479);
}

TEST_F(GeneralMenu, APressOnTheTitleOrTheFrameDoesNothing) {
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .click(80, 12)
                                                   .snapshot(out.file("open.png"))
                                                   .click(80, 15)   // the title
                                                   .click(5, 60)    // the frame
                                                   .click(178, 120) // the face below the last button
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    expect_restored(read_snapshot(out.file("open.png")), r.screen, 0, 0, 639, 479);
}

// Without report.txt the reader ends at once, with the pointer in the top strip.
TEST_F(GeneralMenu, ReadAReportWithoutReportsEndsAndThePointerRestsOnGeneral) {
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        temp_dir dir, out;
        dir.copy_from("tests/fixtures/minimal");
        std::filesystem::remove(dir.file("report.txt"));
        const run_result r = run_headless(dir.path(), hand_script()
                                                          .close_welcome_box()
                                                          .snapshot(out.file("before.png"))
                                                          .click(80, 12)
                                                          .click(80, 28, b)
                                                          .hold(10)
                                                          .text());
        ASSERT_TRUE(r.script_ran_out);
        expect_restored(read_snapshot(out.file("before.png")), r.screen, 0, 0, 639, 479);
        EXPECT_EQ(mouse_pointer().x(), 80);
        EXPECT_EQ(mouse_pointer().y(), 15);
        EXPECT_TRUE(mouse_pointer().visible());
    }
}

TEST_F(GeneralMenu, NoMemoryForTheBoxEndsWithStatusOneAndALineOnStandardError) {
    std::ostringstream warnings;
    set_warning_stream(&warnings);
    fail_allocation(2);  // the welcome box takes the first
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(80, 12).text());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.console, "looking for mouse\nmouse found\n");  // the system itself says nothing
    EXPECT_NE(warnings.str().find("memory"), std::string::npos) << warnings.str();
}

}  // namespace
}  // namespace vantor::test
