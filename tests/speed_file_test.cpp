// The pointer speed the window keeps between runs: where its file is, what a good
// file holds, and what a missing, bad or unwritable one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/speed_file.h"
#include "support/fixture.h"
#include "support/scoped_env.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

// ---- Where the file is -------------------------------------------------------------

struct path_case {
    const char* name;
    // std::nullopt leaves the variable unset, which is a different case from "", where it is set
    // but empty. An empty path stands for having no file at all.
    std::optional<std::string> xdg, home;
    std::string path;
};
// gtest finds this by argument-dependent lookup, so a failure names the case instead of dumping
// the bytes of the struct.
void PrintTo(const path_case& c, std::ostream* out) { *out << c.name; }

class SpeedFilePath : public testing::TestWithParam<path_case> {};

TEST_P(SpeedFilePath, FromTheEnvironment) {
    const path_case& c = GetParam();
    // Both guards live to the end of the body, so speed_file_path() runs under them. HOME has to
    // be fixed as well, or the HOME of whoever runs the test would decide the cases that fall back
    // on it.
    scoped_env xdg("XDG_CONFIG_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(speed_file_path(), c.path);
}

// XDG_CONFIG_HOME counts when it is set, not empty and absolute: "/cfg" gives
// "/cfg/vantor/mouse-speed". With "" or "cfg" the path comes from HOME, with ".config" put in
// between. When HOME is unset or empty too, the path is empty.
INSTANTIATE_TEST_SUITE_P(
    Environments, SpeedFilePath,
    testing::Values(
        path_case{"XdgConfigHome", "/cfg", "/home/u", "/cfg/vantor/mouse-speed"},
        path_case{"HomeWithoutXdg", std::nullopt, "/home/u", "/home/u/.config/vantor/mouse-speed"},
        path_case{"EmptyXdgIsHome", "", "/home/u", "/home/u/.config/vantor/mouse-speed"},
        path_case{"RelativeXdgIsIgnored", "cfg", "/home/u", "/home/u/.config/vantor/mouse-speed"},
        path_case{"NeitherIsNoFile", std::nullopt, std::nullopt, ""},
        path_case{"EmptyHomeIsNoFile", std::nullopt, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What a file holds -------------------------------------------------------------

struct parse_case {
    const char* name;
    std::string bytes;
    // std::nullopt is the answer for bytes that do not hold one valid speed.
    std::optional<int> speed;
};
void PrintTo(const parse_case& c, std::ostream* out) { *out << c.name; }

class SpeedFileBytes : public testing::TestWithParam<parse_case> {};

TEST_P(SpeedFileBytes, OneNumberFromOneToAHundred) {
    EXPECT_EQ(parse_speed_file(GetParam().bytes), GetParam().speed);
}

// An octal escape takes at most three digits, so "3\0007\n" is '3', NUL, '7' and a newline; the
// length 4 keeps the bytes after the NUL. LongFile is 102 bytes and is refused, although the same
// trailing blanks are accepted in a short file.
INSTANTIATE_TEST_SUITE_P(
    Files, SpeedFileBytes,
    testing::Values(parse_case{"AsWritten", "37\n", 37}, parse_case{"NoLineEnd", "37", 37},
                    parse_case{"DosLineEnd", "37\r\n", 37}, parse_case{"Blanks", "  5 \t\n", 5},
                    parse_case{"Slowest", "1\n", 1}, parse_case{"Fastest", "100\n", 100},
                    parse_case{"LeadingZero", "05\n", 5}, parse_case{"Empty", "", std::nullopt},
                    parse_case{"OnlyBlanks", " \n", std::nullopt}, parse_case{"Zero", "0\n", std::nullopt},
                    parse_case{"Negative", "-5\n", std::nullopt}, parse_case{"AboveAHundred", "101\n", std::nullopt},
                    parse_case{"Huge", "99999999999999999999\n", std::nullopt},
                    parse_case{"Garbage", "fast\n", std::nullopt},
                    parse_case{"NumberAndMore", "37 50\n", std::nullopt},
                    parse_case{"NumberThenText", "37x\n", std::nullopt},
                    parse_case{"PlusSign", "+37\n", std::nullopt},
                    parse_case{"NulInside", std::string("3\0007\n", 4), std::nullopt},
                    parse_case{"LongFile", "37" + std::string(100, ' '), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedFileText, OneNumberAndALineEnd) { EXPECT_EQ(speed_file_text(37), "37\n"); }

// ---- Loading and keeping ---------------------------------------------------------------

class KeptSpeed : public vantor_test {
protected:
    // The directory must be declared before the guard: members are initialised in this order, and
    // xdg is built from config.path().
    temp_dir config;
    scoped_env xdg{"XDG_CONFIG_HOME", config.path()};
    std::string file() const { return config.path() + "/vantor/mouse-speed"; }
    // Makes the directory first, so a test can start from a file before any keep() has run.
    void put(const std::string& bytes) const {
        std::filesystem::create_directories(config.path() + "/vantor");
        config.write("vantor/mouse-speed", bytes);
    }
};

TEST_F(KeptSpeed, MissingFileIsTheDefault) { EXPECT_EQ(kept_speed{}.load(), 50); }

TEST_F(KeptSpeed, AGoodFileIsTheSpeed) {
    put("12\n");
    EXPECT_EQ(kept_speed{}.load(), 12);
}

TEST_F(KeptSpeed, BadFilesAreTheDefault) {
    // The 5000 sevens stand for a file far longer than any speed; substr(0, 20) keeps such a file
    // from flooding the failure message.
    for (const std::string& bad : std::initializer_list<std::string>{"", "garbage\n", "-3\n", "0\n", "101\n", "70000\n", std::string(5000, '7')}) {
        put(bad);
        EXPECT_EQ(kept_speed{}.load(), 50) << "file: " << bad.substr(0, 20);
    }
}

TEST_F(KeptSpeed, ADirectoryInItsPlaceIsTheDefault) {
    // This makes a directory at the file's own path, parents included, so the path exists but
    // holds no number to read.
    std::filesystem::create_directories(file());
    EXPECT_EQ(kept_speed{}.load(), 50);
}

TEST_F(KeptSpeed, KeepMakesTheDirectoryAndWritesTheNumber) {
    kept_speed k;
    k.keep(23);
    EXPECT_EQ(read_file(file()), "23\n");
    // A longer number after a shorter one: the file must hold "100\n" alone, with nothing of
    // "23\n" left before or after it.
    k.keep(100);
    EXPECT_EQ(read_file(file()), "100\n");
    EXPECT_EQ(kept_speed{}.load(), 100);
    // Nothing but the file is left in the directory (no temporary files).
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(config.path() + "/vantor")) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(KeptSpeed, ASpeedOutsideTheRangeIsNotKept) {
    put("40\n");
    kept_speed k;
    // The file starts at 40, so clamping would be caught too: 0 brought up to 1, or 101 down to
    // 100, would replace the "40\n".
    for (int bad : {0, -5, 101, 32767}) k.keep(bad);
    EXPECT_EQ(read_file(file()), "40\n");
}

TEST_F(KeptSpeed, ThePointerStartsAtTheKeptSpeedBothWays) {
    put("12\n");
    pointer_model pointer;
    kept_speed{}.load_into(pointer);
    EXPECT_EQ(pointer.speed_x(), 12);
    EXPECT_EQ(pointer.speed_y(), 12);
    // The 12 goes to both speeds and not to the threshold.
    EXPECT_EQ(pointer.threshold(), 50);
}

TEST_F(KeptSpeed, TheSpeedOnFileIsNotWrittenAgain) {
    put("40\n");
    kept_speed k;
    ASSERT_EQ(k.load(), 40);
    // With the file gone a write can be seen: if keep(40) wrote after load() had given 40, the
    // file would be back. A different speed, 41, must bring it back.
    std::filesystem::remove(file());
    k.keep(40);
    EXPECT_FALSE(std::filesystem::exists(file()));
    k.keep(41);
    EXPECT_EQ(read_file(file()), "41\n");
}

TEST_F(KeptSpeed, AnUnwritablePlaceIsSaidOnceAndChangesNothingElse) {
    // A plain file where the configuration directory should be: nothing can be
    // made under it, whoever runs the test.
    temp_dir other;
    other.write("not-a-directory", "x");
    // Replaces the fixture's XDG_CONFIG_HOME until the end of this test, so the keeps below aim at
    // a path under a plain file.
    scoped_env blocked("XDG_CONFIG_HOME", other.file("not-a-directory"));
    std::ostringstream warnings;
    set_warning_stream(&warnings);
    kept_speed k;
    k.keep(20);
    // Another speed than the 20 before, so this call is not passed over as a repeat. The single
    // newline counted below then shows that the second failure stays quiet.
    k.keep(30);
    // The stream is a local of this test, so it is taken away again before it goes out of scope.
    set_warning_stream(nullptr);
    EXPECT_EQ(other.read("not-a-directory"), "x");
    const std::string said = warnings.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("mouse speed"), std::string::npos) << said;
    EXPECT_NE(said.find(other.file("not-a-directory")), std::string::npos) << said;
}

TEST_F(KeptSpeed, NoConfigurationDirectoryIsSaid) {
    // Both have to be unset: the fixture sets XDG_CONFIG_HOME, and HOME would serve as the
    // fallback.
    scoped_env no_xdg("XDG_CONFIG_HOME", std::nullopt), no_home("HOME", std::nullopt);
    std::ostringstream warnings;
    set_warning_stream(&warnings);
    kept_speed k;
    EXPECT_EQ(k.load(), 50);
    k.keep(20);
    set_warning_stream(nullptr);
    EXPECT_NE(warnings.str().find("HOME"), std::string::npos) << warnings.str();
}

// ---- The driver tells the backend of a new speed ---------------------------------------

class speed_watcher : public backend {
public:
    bool has_mouse() override { return true; }
    void open_screen() override {}
    void close_screen() override {}
    void poll(pointer_model&) override {}
    // Adds one entry per call, so the string shows how often the driver called as well as with
    // which speed.
    void speed_set(const pointer_model& p) override { seen += std::to_string(p.speed_x()) + " "; }
    std::string seen;
};

class SpeedHook : public vantor_test {};

TEST_F(SpeedHook, OnlyFunction1AhTellsTheBackend) {
    auto owned = std::make_unique<speed_watcher>();
    // Taken before the move, because install_backend() gets the ownership; the test reads what was
    // seen through this pointer.
    speed_watcher* b = owned.get();
    install_backend(std::move(owned));
    REGS r;
    r.ax = mouse_fn::set_speed;
    r.bx = 30;
    r.cx = 30;
    r.dx = 50;
    int33(r);
    // These run after the speed was set to 30. If one of them told the backend, a second entry
    // would follow the "30 ".
    for (std::uint16_t f : {mouse_fn::reset, mouse_fn::read_speed, mouse_fn::poll, mouse_fn::set_position}) {
        REGS other;
        other.ax = f;
        int33(other);
    }
    EXPECT_EQ(b->seen, "30 ");
}

// Headless runs neither read nor write the file: the driver starts at 50 whatever
// is kept, and a speed set there is not kept.
TEST_F(KeptSpeed, HeadlessRunsLeaveTheFileAlone) {
    // 12 is neither the driver's 50 nor the 93 this run sets, so reading the file and writing it
    // would both show.
    put("12\n");
    temp_dir turn;
    turn.copy_from("tests/fixtures/minimal");
    const run_result r = run_headless(turn.path(), "click 0 0\nclick 250 12\nmove 279 40\nclick 279 40\n");
    EXPECT_TRUE(r.script_ran_out);
    EXPECT_EQ(mouse_pointer().speed_x(), 93);  // 133 - 40: the run did set a speed
    EXPECT_EQ(read_file(file()), "12\n");
}

}  // namespace
}  // namespace vantor::test
