// The executable ends an unfinished last line for the shell's prompt; the program's
// own texts, read in-process, stay exactly as the system prints them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

class LineEnd : public vantor_test {};

TEST_F(LineEnd, StandardOutputEndsWithALineEndTheTextsDoNotHave) {
    struct turn_case {
        const char* name;
        const char* removed;   // a turn file taken away, or nullptr
        std::string printed;   // the console text of the run
        std::string stdout_text;
    };
    const turn_case cases[] = {
        {"missing colors.cfg", "colors.cfg", "looking for mouse\nmouse found\nerror reading colors.cfg",
         "looking for mouse\nmouse found\nerror reading colors.cfg\n"},
        {"a run whose output ends its line", nullptr, "looking for mouse\nmouse found\n",
         "looking for mouse\nmouse found\n"},
    };
    for (const turn_case& c : cases) {
        temp_dir tmp, turn;
        turn.copy_from("tests/fixtures/minimal");
        if (c.removed) std::filesystem::remove(turn.file(c.removed));
        const std::string script = hand_script().close_welcome_box().click(20, 12).text();
        tmp.write("s.txt", script);
        const run_result in_process = run_headless(turn.path(), script);
        EXPECT_EQ(in_process.console, c.printed) << c.name;
        const binary_run o = run_binary("--dir '" + turn.path() + "' --headless --script s.txt", tmp.path());
        EXPECT_EQ(o.out, c.stdout_text) << c.name;
    }
}

TEST_F(LineEnd, MissingColorsCfgEndsStatusOneWithTheLineEnded) {
    temp_dir tmp, turn;
    turn.copy_from("tests/fixtures/minimal");
    std::filesystem::remove(turn.file("colors.cfg"));
    const binary_run o = run_binary("--dir '" + turn.path() + "' --render map.png", tmp.path());
    EXPECT_EQ(o.status, 1);
    ASSERT_GE(o.out.size(), 25u);
    EXPECT_EQ(o.out.substr(o.out.size() - 25), "error reading colors.cfg\n");
}

}  // namespace
}  // namespace vantor::test
