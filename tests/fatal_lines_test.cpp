// The fatal-error text of the fleet commands names the line of each check. The
// numbers are output, so each is pinned; the starbase export's line 82 is pinned
// with the export's own tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/surface.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

const std::string minimal = source_path("tests/fixtures/minimal");

class FleetFatalLines : public vantor_test {};

TEST_F(FleetFatalLines, NoMemoryForABoxOrABarGivesItsOwnLine) {
    const struct {
        const char* what;
        int command_y;  // in the Fleet menu; 0: the menu itself
        int failing_allocation;
        const char* first_line;
    } cases[] = {
        {"the menu's box", 0, 2, "Error in fleet on line 96\n\n"},
        {"the ship-type bar", 26, 3, "Error in fleet on line 17\n\n"},
        {"the mission bar", 54, 3, "Error in fleet on line 17\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hand_script script = hand_script().close_welcome_box().click(200, 12);
        if (c.command_y != 0) script.click(200, c.command_y);
        fail_allocation(c.failing_allocation);  // the welcome box takes the first, the menu the second
        const run_result r = run_headless(minimal, script.text());
        fail_allocation(0);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.console.find(c.first_line), std::string::npos) << r.console;
    }
}

}  // namespace
}  // namespace vantor::test
