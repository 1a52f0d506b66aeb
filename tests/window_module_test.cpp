// Only a window run loads the window's module, and with it SDL and D-Bus: every
// other command starts without them. The loader's own debug output says what each
// run maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

const std::string minimal = source_path("tests/fixtures/minimal");
const std::string large = source_path("examples/large");
const std::string large_next = source_path("examples/large-next");

// The libraries the loader found for one run, as LD_DEBUG=libs reports them.
binary_run run_telling_libraries(const std::string& args, const std::string& cwd) {
    return run_binary_through("env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=libs ", args, cwd);
}

TEST(WindowModule, CommandsWithoutAWindowMapNoSdlNorDbus) {
    temp_dir tmp;
    tmp.write("s.txt", "hold 10\n");
    const struct {
        const char* what;
        std::string args;
    } cases[] = {
        {"--version", "--version"},
        {"--help", "--help"},
        {"export", "--export planets '" + minimal + "'"},
        {"render", "'" + minimal + "' --render map.png"},
        {"headless", "'" + minimal + "' --headless --script s.txt --snapshot shot.png"},
        {"diff", "diff '" + large + "' '" + large_next + "'"},
        {"report", "report '" + large_next + "' --previous '" + large + "' -o turn.html"},
        {"check-colors", "--check-colors '" + source_path("data/color-sets/high-contrast") + "'"},
    };
    for (const auto& c : cases) {
        const binary_run o = run_telling_libraries(c.args, tmp.path());
        EXPECT_EQ(o.status, 0) << c.what << ": " << o.err.substr(o.err.size() > 2000 ? o.err.size() - 2000 : 0);
        EXPECT_NE(o.err.find("libpng16"), std::string::npos) << c.what << ": no loader output";
        EXPECT_EQ(o.err.find("libSDL2"), std::string::npos) << c.what << " maps SDL";
        EXPECT_EQ(o.err.find("libdbus"), std::string::npos) << c.what << " maps D-Bus";
        EXPECT_EQ(o.err.find("vantor-window"), std::string::npos) << c.what << " loads the window's module";
    }
}

#ifdef VANTOR_WINDOW_MODULE

TEST(WindowModule, AWindowRunLoadsItWithSdl) {
    const binary_run o = run_telling_libraries("'" + minimal + "'", minimal);
    EXPECT_EQ(o.status, 1);  // no display here
    EXPECT_NE(o.err.find("vantor-window.so"), std::string::npos);
    EXPECT_NE(o.err.find("libSDL2"), std::string::npos);
}

// Without the module a window run says so, then answers as a machine without a display.
TEST(WindowModule, AWindowRunWithoutItSaysSoAndFindsNoMouse) {
    temp_dir tmp;
    fs::create_directory(tmp.file("bin"));
    fs::copy_file(VANTOR_BINARY, tmp.file("bin/vantor"));
    const std::string command = "cd '" + minimal + "' && '" + tmp.file("bin/vantor") + "' >'" + tmp.file("out") +
                                "' 2>'" + tmp.file("err") + "' </dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(tmp.read("out"), "looking for mouse\nmouse not found\nyou need a mouse to run this program\n");
    EXPECT_EQ(tmp.read("err"), "vantor: the window's module is missing: " + tmp.file(VANTOR_WINDOW_MODULE) +
                                   "; try --render or --headless\n");
}

#endif

}  // namespace
}  // namespace vantor::test
