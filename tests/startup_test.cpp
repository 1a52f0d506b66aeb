#include <gtest/gtest.h>

#include "test_support.h"

namespace vantor::test {
namespace {

const std::string minimal = source_path("tests/fixtures/minimal");

TEST(Startup, ExitEndsWithStatusZeroAndTheStartupLines) {
    const run_result r = run_headless(minimal, "click 0 0\nmove 20 12\nclick 20 12\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.script_ran_out);
    EXPECT_EQ(r.console, "looking for mouse\nmouse found\n");
}

}  // namespace
}  // namespace vantor::test
