// The fatal-error text of the fleet commands names the line of each check. The
// numbers are output (the starbase export prints the text too), so each is pinned.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/surface.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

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

TEST(FleetFatalLinesOfTheExport, WithoutEmpireListingTheStarbaseExportGivesLine82) {
    temp_dir dir;
    dir.copy_from("tests/fixtures/minimal");
    fs::remove(dir.file("empire.txt"));
    const binary_run r = run_binary("--export starbases", dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("Error in fleet on line 82\n\n", 0), 0u) << r.out;
}

}  // namespace
}  // namespace vantor::test
