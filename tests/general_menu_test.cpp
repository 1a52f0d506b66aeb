// The General menu: a reading without report.txt, and no memory for its box.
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

TEST_F(GeneralMenu, ReadAReportWithoutReportsEndsAndThePointerRestsOnGeneral) {
    // Either button must be able to choose the item, so the whole run is repeated for each.
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        temp_dir dir, out;
        // Working on a copy lets the next line delete report.txt without touching the shared
        // fixture.
        dir.copy_from("tests/fixtures/minimal");
        std::filesystem::remove(dir.file("report.txt"));
        // The snapshot comes after the welcome box closes and before the first click, so it holds
        // the screen that the end of the run must match.
        const run_result r = run_headless(dir.path(), hand_script()
                                                          .close_welcome_box()
                                                          .snapshot(out.file("before.png"))
                                                          .click(80, 12)
                                                          .click(80, 28, b)
                                                          .hold(10)
                                                          .text());
        ASSERT_TRUE(r.script_ran_out);
        // The corners are inclusive: 0 to 639 by 0 to 479 covers all 640 x 480 pixels.
        expect_restored(read_snapshot(out.file("before.png")), r.screen, 0, 0, 639, 479);
        EXPECT_EQ(mouse_pointer().x(), 80);
        // The last click was at y 28, so 15 shows that the program itself moved the pointer.
        EXPECT_EQ(mouse_pointer().y(), 15);
        EXPECT_TRUE(mouse_pointer().visible());
    }
}

TEST_F(GeneralMenu, NoMemoryForTheBoxEndsWithStatusOneAndALineOnStandardError) {
    std::ostringstream warnings;
    set_warning_stream(&warnings);
    // Set before the run, so that allocation 2 is the box opened by the click at (80, 12).
    fail_allocation(2);  // the welcome box takes the first
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(80, 12).text());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.console, "looking for mouse\nmouse found\n");  // the system itself says nothing
    // Only the word is required, so the message can be reworded around it.
    EXPECT_NE(warnings.str().find("memory"), std::string::npos) << warnings.str();
}

}  // namespace
}  // namespace vantor::test
