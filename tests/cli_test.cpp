// The executable's command line, run as a user would run it.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/hand_script.h"
#include "support/png_read.h"
#include "support/scoped_env.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

// Starts the built program once or more in each test and judges it by exit status, the two output
// streams and the files it leaves. The statuses form a contract: 0 when done, 1 after a fatal stop
// and 2 for a usage error, where stdout must also stay empty because the program prints its
// start-up lines there. Runs that write pictures use a temporary working directory, so relative
// names such as map.png land there and vanish with it. Tests that need a damaged or renamed turn
// work on a copy of this fixture.
const std::string minimal = source_path("tests/fixtures/minimal");

TEST(CommandLine, BadUsageSaysWhatAndEndsWithStatusTwo) {
    temp_dir tmp;
    // This script is valid, so the cases that use it can be refused only for their options.
    tmp.write("ok.txt", hand_script().close_welcome_box().text());
    const std::string script = tmp.file("ok.txt");
    const std::string cases[] = {
        "--no-such-option",
        "--scale 0",
        "--scale many",
        "--hold 0 --headless --script " + script,
        "--headless",
        "--script " + script,
        "--render a.png --headless --script " + script,
        "--export ships",
        "--dir /no/such/directory --render x.png",
        "--dir " + script + " --render x.png",
        "--headless --script /no/such/script",
        "'" + minimal + "' --dir '" + minimal + "' --render x.png",  // the turn directory twice
        "'" + minimal + "' '" + minimal + "' --render x.png",
        "/no/such/directory --render x.png",
        "--choose --headless --script " + script,  // only the window asks
        "--choose --render x.png",
        "--choose --export fleets",
        "--choose '" + minimal + "'",
    };
    for (const std::string& args : cases) {
        // The working directory is the temporary one, so an x.png written by mistake would not
        // land in the source tree.
        const binary_run o = run_binary(args, tmp.path());
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_FALSE(o.err.empty()) << args;
        EXPECT_EQ(o.out, "") << args;  // nothing started: not even the start-up lines
    }
}

TEST(CommandLine, HoldWithoutHeadlessIsAUsageErrorNamingIt) {
    temp_dir tmp;
    for (const char* args : {"--hold 64", "--hold 5 --render x.png", "--hold 5 --export fleets"}) {
        const binary_run o = run_binary(args, tmp.path());
        EXPECT_EQ(o.status, 2) << args;
        // Searching backwards from position 0 can match only at the start, so this message must
        // come first, while more text may follow it.
        EXPECT_EQ(o.err.rfind("vantor: --hold goes with --headless\n", 0), 0u) << o.err;
        // A refused run must stop before it renders, not merely complain after writing the
        // picture.
        EXPECT_FALSE(std::filesystem::exists(tmp.file("x.png"))) << args;
    }
}

TEST(CommandLine, ScriptErrorsNameTheLineBeforeAnythingRuns) {
    struct { const char* script; const char* says; } cases[] = {
        {"click 0 0\n\n# fine\njump 3 4\n", "line 4"},
        {"move 1\n", "line 1"},
        {"move 1 2 3\n", "line 1"},
        {"move a b\n", "line 1"},
        {"click 1 2 middle\n", "line 1"},
        {"press sideways\n", "line 1"},
        {"release now\n", "line 1"},
        {"hold -1\n", "line 1"},
        {"hold\n", "line 1"},
        {"click 0 0\nsnapshot\n", "line 2"},
        {"click 0 0\nkey Home\n", "line 2"},
    };
    for (auto c : cases) {
        temp_dir tmp;
        tmp.write("s.txt", c.script);
        // The working directory holds no turn files, yet the complaint must be about the script:
        // it is read in full before the program starts.
        const binary_run o = run_binary("--headless --script s.txt --snapshot shot.png", tmp.path());
        EXPECT_EQ(o.status, 2) << c.script;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "") << c.script;
        EXPECT_FALSE(std::filesystem::exists(tmp.file("shot.png")));
    }
}

TEST(CommandLine, HeadlessRunWritesAnIndexedSnapshotAndReturnsTheProgramsStatus) {
    temp_dir tmp;
    tmp.write("exit.txt", hand_script().close_welcome_box().click(20, 12).text());
    const binary_run o =
        run_binary("--dir '" + minimal + "' --headless --script exit.txt --snapshot shot.png", tmp.path());
    EXPECT_EQ(o.status, 0);
    // Exactly the two start-up lines: an ordinary end adds nothing to stdout.
    EXPECT_EQ(o.out, "looking for mouse\nmouse found\n");
    frame f{};
    png_info info;
    // The checks below read f and info, so the test stops here if the picture could not be read.
    ASSERT_TRUE(read_png(tmp.file("shot.png"), f, &info));
    EXPECT_EQ(info.bit_depth, 4);
    EXPECT_EQ(info.palette_size, 16);
    // The sixteen default EGA colours as 0xRRGGBB. Their order matters, since a pixel stores an
    // index and not a colour. Entry 6 is brown, 0xAA5500, and breaks the pattern of the other dark
    // colours.
    const std::uint32_t ega[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(info.palette[i], ega[i]) << i;
    EXPECT_EQ(at(f, 0, 2), 15);
}

TEST(CommandLine, FatalStopStatusComesThroughTheHeadlessRun) {
    temp_dir tmp, turn;
    // The file is removed from a copy, as the fixture itself is shared with other tests.
    turn.copy_from("tests/fixtures/minimal");
    std::filesystem::remove(turn.file("colors.cfg"));
    tmp.write("s.txt", hand_script().close_welcome_box().text());
    const binary_run o = run_binary("--dir '" + turn.path() + "' --headless --script s.txt", tmp.path());
    EXPECT_EQ(o.status, 1);
}

TEST(CommandLine, RenderClosesTheWelcomeBoxAndWritesTheMap) {
    temp_dir tmp;
    const binary_run o = run_binary("--dir '" + minimal + "' --render map.png", tmp.path());
    EXPECT_EQ(o.status, 0);
    frame f{};
    ASSERT_TRUE(read_png(tmp.file("map.png"), f));
    EXPECT_EQ(at(f, 0, 2), 15);
    // Colour 7 is the light grey of the palette. ASSERT stops at the first grey pixel; with EXPECT
    // a box left open could report up to 20 x 199 = 3980 failures.
    for (int y = 151; y <= 170; ++y)  // the welcome box's fill, above its text
        for (int x = 201; x <= 399; ++x) ASSERT_NE(at(f, x, y), 7) << x << "," << y;
}

TEST(CommandLine, APositionalTurnDirectoryWorksAsDir) {
    temp_dir with_option, positional;
    // This run supplies the picture to compare with, so nothing after it makes sense if it fails.
    ASSERT_EQ(run_binary("--dir '" + minimal + "' --render map.png", with_option.path()).status, 0);
    const binary_run o = run_binary("'" + minimal + "' --render map.png", positional.path());
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(read_file(positional.file("map.png")), read_file(with_option.file("map.png")));
    // Two empty results would also be equal, so the comparison above needs this to prove that a
    // picture was written.
    EXPECT_FALSE(read_file(positional.file("map.png")).empty());
}

TEST(CommandLine, UnwritableSnapshotIsReportedNotSuccess) {
    temp_dir tmp;
    const binary_run o = run_binary("--dir '" + minimal + "' --render /no/such/dir/map.png", tmp.path());
    EXPECT_NE(o.status, 0);
    EXPECT_NE(o.err.find("/no/such/dir/map.png"), std::string::npos);
}

TEST(CommandLine, HelpAndVersion) {
    temp_dir tmp;
    const binary_run help = run_binary("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--dir", "--scale", "--fullscreen", "--headless", "--script",
                               "--snapshot", "--hold", "--render", "--export", "--choose", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_NE(help.out.find("[DIR]"), std::string::npos);  // the positional turn directory
    EXPECT_NE(help.out.find("Exit status: 0 when done, 1 after a fatal stop, 2 for a usage error."),
              std::string::npos);
    const binary_run version = run_binary("--version");
    EXPECT_EQ(version.status, 0);
    // Only the beginning is fixed, so a new version number does not break the test.
    EXPECT_EQ(version.out.rfind("vantor ", 0), 0u) << version.out;
}

// Scripts and checks rely on the stop: only a window run gives a new turn folder its
// colours, and none of these asks for a folder or keeps one.
TEST(CommandLine, WithoutAWindowATurnFolderWithoutColorsCfgStopsAsEver) {
    temp_dir config, last;
    last.copy_from("tests/fixtures/minimal");
    std::filesystem::create_directories(config.file("vantor"));
    // The remembered folder holds a complete turn. A run that fell back on it would therefore find
    // its colours and not stop, which the status check below would show.
    config.write("vantor/last-turn", last.path() + "\n");
    // Child processes inherit the variable, so the runs see this configuration folder and not that
    // of the user. The object has to live until the loop ends.
    scoped_env kept("XDG_CONFIG_HOME", config.path());
    temp_dir tmp;
    tmp.write("s.txt", hand_script().close_welcome_box().text());
    // The console text stays on stdout as the program printed it; stderr says what
    // stopped it.
    for (const std::string args : {"--render map.png", "--headless --script s.txt"}) {
        // A new folder for each run: a colors.cfg left by the first could otherwise let the second
        // succeed.
        temp_dir turn;
        for (const char* name : {"empire.txt", "planet.txt", "report.txt"})
            std::filesystem::copy_file(std::filesystem::path(minimal) / name, turn.file(name));
        const binary_run o = run_binary("'" + turn.path() + "' " + args, tmp.path());
        EXPECT_EQ(o.status, 1) << args;
        EXPECT_EQ(o.out, "looking for mouse\nmouse found\nerror reading colors.cfg\n") << args;
        EXPECT_EQ(o.err, "vantor: the program stopped with status 1: error reading colors.cfg\n") << args;
        EXPECT_FALSE(std::filesystem::exists(turn.file("colors.cfg"))) << args;
        EXPECT_EQ(read_file(config.file("vantor/last-turn")), last.path() + "\n") << args;
    }
}

TEST(CommandLine, TurnFilesAreFoundWhateverTheirCase) {
    temp_dir tmp, turn;
    for (const char* name : {"colors.cfg", "planet.txt", "empire.txt", "report.txt"}) {
        std::string upper = name;
        // The cast is needed because std::toupper is undefined for negative values, which a plain
        // char can hold. The copy below then gets names such as COLORS.CFG, which differ from the
        // usual ones on a case-sensitive file system.
        for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        std::filesystem::copy_file(std::filesystem::path(minimal) / name, turn.file(upper));
    }
    const binary_run o = run_binary("--dir '" + turn.path() + "' --render map.png", tmp.path());
    EXPECT_EQ(o.status, 0) << o.out << o.err;
}

}  // namespace
}  // namespace vantor::test
