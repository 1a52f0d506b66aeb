// The colour table and colors.cfg: the reading rules, the three uses of
// load_colors, the fatal stop, and the atomic save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/colors.h"
#include "data/turn_file.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// A marker that no text in these tests contains, so an entry still holding it was not written.
constexpr short untouched = -999;

// A colour table that starts with the marker in both elements of each pair, so a test sees what a
// load wrote and also what it left alone.
struct table {
    color_pairs c;
    table() {
        for (auto& p : c) p[0] = p[1] = untouched;
    }
    // Two entries to a pair: flat 89 is c[44][1].
    short flat(int f) const { return c[f / 2][f % 2]; }
};

// The separator goes between numbers and not after the last, so the text ends on a digit unless
// the caller adds a line end. The numbers 1 and 2 with the default separator give "1 2".
std::string numbers(const std::vector<int>& v, const std::string& sep = " ") {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? sep : "") + std::to_string(v[i]);
    return s;
}

// 1, 2, ..., n: every number different, none 0.
std::vector<int> counting(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

// Feeds the text straight into a turn_file, so no file or directory is involved. The table is
// taken by value: the caller's own copy stays as it was, and the result is the returned one. The
// default range, pairs 0 to 44, takes 90 numbers.
table read_text(const std::string& text, int first = 0, int last = 44, table t = table{}) {
    turn_file f;
    f.open_bytes(text);
    read_colors(f, t.c, first, last);
    return t;
}

// Both ends are included.
void expect_flat(const table& t, int from, int to, int value) {
    for (int f = from; f <= to; ++f) EXPECT_EQ(t.flat(f), value) << "flat entry " << f;
}

// Flat entries 90 to 95 are pairs 45 to 47, which hold the map geometry and have no numbers in
// colors.cfg.
void expect_geometry_untouched(const table& t) { expect_flat(t, 90, 95, untouched); }

// ---- reading ----

TEST(ColorsRead, NinetyZerosLoadAsAllOnes) {
    // A 0 in the file is stored as 1.
    const table t = read_text(numbers(std::vector<int>(90, 0)));
    expect_flat(t, 0, 89, 1);
    expect_geometry_untouched(t);
}

TEST(ColorsRead, NinetyNumbersInOrder) {
    const table t = read_text(numbers(counting(90)));
    for (int f = 0; f < 90; ++f) EXPECT_EQ(t.flat(f), f + 1);
    EXPECT_EQ(t.c[0][0], 1);
    EXPECT_EQ(t.c[0][1], 2);
    // The last stored entry, flat 89, takes the ninetieth number.
    EXPECT_EQ(t.c[44][1], 90);
    expect_geometry_untouched(t);
}

TEST(ColorsRead, TheLayoutDoesNotMatter) {
    const std::vector<int> v = counting(90);
    std::string pairs;  // 45 lines, CR LF, as the editors write it
    for (int p = 0; p < 45; ++p) pairs += std::to_string(v[2 * p]) + " " + std::to_string(v[2 * p + 1]) + "\r\n";
    const std::string layouts[] = {
        pairs,
        numbers(v, " "),                  // all on one line
        numbers(v, "\r\n") + "\r\n",      // one per line, DOS
        numbers(v, "\n"),                 // one per line, Unix, no last line end
        "\r\n\t " + numbers(v, " \t\r\n\n  ") + "   \r\n\r\n",
        numbers(v, "\v\f "),
    };
    // Reading is compared with reading here; the test above has already tied this order of numbers
    // to the entries.
    const table expected = read_text(pairs);
    for (const std::string& text : layouts) {
        const table t = read_text(text);
        // An assertion, so one bad layout reports its first wrong entry and ends the test instead
        // of listing up to 96.
        for (int f = 0; f < 96; ++f) ASSERT_EQ(t.flat(f), expected.flat(f)) << "flat " << f << " of\n" << text;
    }
}

TEST(ColorsRead, NumbersAfterTheNinetiethAreIgnored) {
    std::vector<int> v = counting(120);
    const table t = read_text(numbers(v));
    for (int f = 0; f < 90; ++f) EXPECT_EQ(t.flat(f), f + 1);
    expect_geometry_untouched(t);
}

// A number is first cut to 16 bits and then checked for 0. That order matters for 65536, which is
// not 0 as written but becomes 0 after the cut, and so ends up as 1.
TEST(ColorsRead, NegativeAndLargeNumbersAreStoredAsRead) {
    std::vector<int> v(90, 7);
    v[0] = -3;
    v[1] = 16;
    v[2] = 32767;
    v[3] = -32768;
    v[4] = 40000;   // 16-bit wrap: -25536
    v[5] = 65536;   // wraps to 0, so stored as 1
    v[6] = -0;
    const table t = read_text(numbers(v));
    EXPECT_EQ(t.flat(0), -3);
    EXPECT_EQ(t.flat(1), 16);
    EXPECT_EQ(t.flat(2), 32767);
    EXPECT_EQ(t.flat(3), -32768);
    EXPECT_EQ(t.flat(4), -25536);
    EXPECT_EQ(t.flat(5), 1);
    EXPECT_EQ(t.flat(6), 1);
    EXPECT_EQ(t.flat(7), 7);
}

// Where the numbers stop (the file ends, or text stands where a number should), every
// entry after them takes the last value read; before any number that value is 1.
struct stop_case {
    const char* name;
    std::string text;
    std::vector<int> read;  // flat 0 on, as the numbers were read
    int repeated;           // every entry after them, to flat 89
};

// GoogleTest finds this function by its argument type and prints the case by name rather than as
// raw bytes.
void PrintTo(const stop_case& c, std::ostream* out) { *out << c.name; }

// Needs n of at least 1, since back() on an empty vector is undefined.
std::vector<int> counting_with_last_zero(int n) {
    std::vector<int> v = counting(n);
    v.back() = 0;
    return v;
}

class ReadingStops : public ::testing::TestWithParam<stop_case> {};

TEST_P(ReadingStops, TheLastValueReadFillsTheRest) {
    const stop_case& c = GetParam();
    const table t = read_text(c.text);
    for (std::size_t f = 0; f < c.read.size(); ++f) EXPECT_EQ(t.flat(int(f)), c.read[f]) << "flat entry " << f;
    // The repeated part starts right after the numbers read. With an empty list it starts at 0 and
    // covers the 90 stored entries.
    expect_flat(t, int(c.read.size()), 89, c.repeated);
    expect_geometry_untouched(t);
}

// In the case with a zero as its fiftieth number, 49 numbers are listed as read and the fiftieth
// entry is checked with the repeated 1s. In "3x" the 3 still counts and the x stops the next read.
// A lone minus is no number, so the 5 and 6 behind it are not reached, and Ctrl-Z stops the
// reading as text does. The last argument names each test after its case; GoogleTest wants such
// names unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    ColorsRead, ReadingStops,
    ::testing::Values(stop_case{"ExactlyFiftyNumbers", numbers(counting(50)), counting(50), 50},
                      // the 50th number a zero: stored as 1, and 1 repeated
                      stop_case{"ExactlyFiftyTheLastAZero", numbers(counting_with_last_zero(50)), counting(49), 1},
                      stop_case{"TextInTheMiddle", numbers(counting(10)) + " oops 11 12 13\r\n", counting(10), 10},
                      stop_case{"TextRightAfterAZero", "5 0 x 9 9", {5}, 1},
                      stop_case{"ASignWithoutDigits", "4 - 5 6", {4}, 4},
                      stop_case{"AnEmptyFile", "", {}, 1},
                      stop_case{"OnlyWhiteSpace", " \r\n\t\r\n", {}, 1},
                      stop_case{"TextBeforeAnyNumber", "colours 1 2 3", {}, 1},
                      stop_case{"ACtrlZ", numbers(counting(20)) + "\x1a " + numbers(counting(90)), counting(20), 20},
                      stop_case{"ANumberRunningIntoText", "1 2 3x 4", {1, 2, 3}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the three uses ----

TEST(ColorsUses, EmpireResetLoadsPairs0To24AndKeepsTheOthers) {
    table before;
    // The old values 200 to 295 cannot be mistaken for the numbers 1 to 90 in the text.
    for (int f = 0; f < 96; ++f) before.c[f / 2][f % 2] = short(200 + f);
    const table t = read_text(numbers(counting(90)), 0, 24, before);
    // Pairs 0 to 24 are flat entries 0 to 49. The text goes on to 90 numbers, and the ones after
    // the fiftieth must not be stored.
    for (int f = 0; f < 50; ++f) EXPECT_EQ(t.flat(f), f + 1);
    for (int f = 50; f < 96; ++f) EXPECT_EQ(t.flat(f), 200 + f);
}

// The file has no marks for its parts, so the first fifty numbers must be read and counted before
// number 51 can go to flat entry 50.
TEST(ColorsUses, OtherColoursResetLoadsPairs25To44FromNumbers51To90) {
    table before;
    for (int f = 0; f < 96; ++f) before.c[f / 2][f % 2] = short(200 + f);
    std::vector<int> v = counting(90);
    for (int i = 0; i < 50; ++i) v[i] = 0;  // dropped as read: the 0-to-1 rule is not theirs
    const table t = read_text(numbers(v), 25, 44, before);
    for (int f = 0; f < 50; ++f) EXPECT_EQ(t.flat(f), 200 + f);
    for (int f = 50; f < 90; ++f) EXPECT_EQ(t.flat(f), f + 1);
    for (int f = 90; f < 96; ++f) EXPECT_EQ(t.flat(f), 200 + f);
}

// The file ends just where storing would begin. The last value read is carried over from the
// skipped part, so number 50 fills entries 50 to 89.
TEST(ColorsUses, OtherColoursResetOnFiftyNumbersGivesTheFiftieth) {
    const table t = read_text(numbers(counting(50)), 25, 44);
    expect_flat(t, 0, 49, untouched);
    expect_flat(t, 50, 89, 50);
    std::vector<int> v = counting(50);
    v[49] = 0;  // dropped as a 0, but what it leaves behind is stored as 1
    const table z = read_text(numbers(v), 25, 44);
    expect_flat(z, 50, 89, 1);
    // and the same as a full load of that file gives those pairs
    const table full = read_text(numbers(v));
    // A partial load must not differ from the same part of a full one, even when its values come
    // from the repeat rule.
    for (int f = 50; f < 90; ++f) EXPECT_EQ(z.flat(f), full.flat(f));
}

// Here the numbers stop while entries are still being skipped, and 30 is carried across the
// remaining twenty to entry 50. With no number at all the carried value is its starting 1.
TEST(ColorsUses, OtherColoursResetOnAShortFileRepeatsTheLastDroppedNumber) {
    const table t = read_text(numbers(counting(30)), 25, 44);
    expect_flat(t, 50, 89, 30);
    const table empty = read_text("", 25, 44);
    expect_flat(empty, 50, 89, 1);
}

// The range is cut to pairs 0 to 44: 40 to 60 becomes 40 to 44, flat entries 80 to 89, and -5 to 1
// becomes 0 to 1. A negative first pair does not shift the numbers, so flat entry 0 still takes
// the first one.
TEST(ColorsUses, FirstAndLastStayInsideTheStoredPairs) {
    const table t = read_text(numbers(counting(120)), 40, 60);
    expect_flat(t, 0, 79, untouched);
    for (int f = 80; f < 90; ++f) EXPECT_EQ(t.flat(f), f + 1);
    expect_geometry_untouched(t);
    const table n = read_text(numbers(counting(90)), -5, 1);
    EXPECT_EQ(n.flat(0), 1);
    EXPECT_EQ(n.flat(3), 4);
    expect_flat(n, 4, 95, untouched);
}

// ---- load_colors on the file ----

class ColorsFile : public vantor_test {
protected:
    temp_dir dir;
    std::ostringstream console;
    void SetUp() override {
        vantor_test::SetUp();
        // Set after the base class has done its work, so that this stream is the one in place when
        // the test body runs. It collects what would go to the console.
        set_console_stream(&console);
    }
};

TEST_F(ColorsFile, LoadReadsColorsCfgOfTheCurrentDirectory) {
    dir.write("colors.cfg", numbers(counting(90), "\r\n"));
    // load_colors takes no path and looks in the current directory, so the tests step into the
    // temporary one.
    in_directory here(dir.path());
    table t;
    load_colors(t.c, 0, 44);
    for (int f = 0; f < 90; ++f) EXPECT_EQ(t.flat(f), f + 1);
    expect_geometry_untouched(t);
    EXPECT_EQ(console.str(), "");
}

// The file is found although its name is not spelled as the program spells it. This matters where
// the file system tells upper case from lower.
TEST_F(ColorsFile, AnUpperCaseNameIsFound) {
    dir.write("COLORS.CFG", numbers(std::vector<int>(90, 3)));
    in_directory here(dir.path());
    table t;
    load_colors(t.c, 0, 44);
    expect_flat(t, 0, 89, 3);
}

TEST_F(ColorsFile, AMissingFileEndsTheProgramWithStatusOneAndTheMessage) {
    in_directory here(dir.path());
    table t;
    // The full load and both partial resets must stop the program in the same way.
    for (auto [first, last] : {std::pair{0, 44}, {0, 24}, {25, 44}}) {
        // Emptied for each round, because the message is compared as a whole.
        console.str("");
        try {
            load_colors(t.c, first, last);
            // The stop arrives as a program_end exception, so coming back normally is the failure.
            ADD_FAILURE() << "load_colors returned";
        } catch (const program_end& end) {
            EXPECT_EQ(end.status, 1);
        }
        EXPECT_EQ(console.str(), "error reading colors.cfg");  // no line end
    }
    // The stop comes before anything is stored, so the caller's table is as it was after all three
    // attempts.
    expect_flat(t, 0, 95, untouched);
}

// A directory of that name exists but cannot be read as numbers; it must give the fatal stop and
// not count as an empty file, which would load as all 1s.
TEST_F(ColorsFile, ADirectoryNamedColorsCfgIsNoFile) {
    fs::create_directory(dir.file("colors.cfg"));
    in_directory here(dir.path());
    table t;
    EXPECT_THROW(load_colors(t.c, 0, 44), program_end);
    EXPECT_EQ(console.str(), "error reading colors.cfg");
}

class ColorsStartup : public vantor_test {};

TEST_F(ColorsStartup, AMissingColorsCfgStopsStartUpWithTheMessage) {
    temp_dir dir;
    dir.copy_from("tests/fixtures/minimal");
    fs::remove(dir.file("colors.cfg"));
    const run_result r = run_headless(dir.path(), hand_script().close_welcome_box().text());
    EXPECT_EQ(r.status, 1);
    // The program ended by itself and did not go on asking for input until the script was used up.
    EXPECT_FALSE(r.script_ran_out);
    // The order of the lines shows that the mouse is looked for before the colours are read.
    EXPECT_EQ(r.console, "looking for mouse\nmouse found\nerror reading colors.cfg");
}

TEST_F(ColorsStartup, TheMinimalFixtureLoads) {
    temp_dir dir;
    dir.copy_from("tests/fixtures/minimal");
    in_directory here(dir.path());
    table t;
    load_colors(t.c, 0, 44);
    // The first and the last pair are enough to show that the fixture's numbers arrive in their
    // places from end to end.
    EXPECT_EQ(t.c[0][0], 1);
    EXPECT_EQ(t.c[0][1], 8);
    EXPECT_EQ(t.c[44][0], 5);
    EXPECT_EQ(t.c[44][1], 8);
}

// ---- save ----

std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // A directory iterator gives names in no fixed order, so they are sorted before any
    // comparison.
    std::sort(names.begin(), names.end());
    return names;
}


table sample_table() {
    table t;
    // Steps of 7 modulo 16 give 0, 7, 14, 5, 12 and so on, so neighbouring entries differ and a
    // swapped pair shows. The entries set below add a negative number, both 16-bit limits and a 0
    // at the very end.
    for (int f = 0; f < 96; ++f) t.c[f / 2][f % 2] = short((f * 7) % 16);
    t.c[3][0] = -12;
    t.c[4][1] = 32767;
    t.c[5][0] = -32768;
    t.c[44][1] = 0;
    return t;
}

TEST(ColorsSave, TheTextIsFortyFiveLinesOfTwoNumbersCrLf) {
    table t = sample_table();
    std::string expected;
    // Pairs 45 to 47 are filled in the sample too, but the text must stop after pair 44.
    for (int p = 0; p < 45; ++p)
        expected += std::to_string(t.c[p][0]) + " " + std::to_string(t.c[p][1]) + "\r\n";
    EXPECT_EQ(colors_file_text(t.c), expected);
}

TEST_F(ColorsFile, SaveWritesTheFileByteForByte) {
    table t = sample_table();
    in_directory here(dir.path());
    ASSERT_TRUE(save_colors(t.c));
    const std::string written = dir.read("colors.cfg");
    EXPECT_EQ(written, colors_file_text(t.c));
    // rfind with position 0 asks whether the text begins with this string. The literal bytes are
    // needed because the check above compares the file with the program's own formatter.
    EXPECT_EQ(written.rfind("0 7\r\n14 5\r\n12 3\r\n-12 1\r\n8 32767\r\n-32768 13\r\n", 0), 0u)
        << written.substr(0, 60);
    // The seven bytes are the line end of pair 43 and the whole last line, whose final 0 is
    // written as 0 and not as 1.
    EXPECT_EQ(written.substr(written.size() - 7), "\r\n8 0\r\n");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 45);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\r'), 45);
    EXPECT_EQ(console.str(), "");
}

TEST_F(ColorsFile, SaveThenLoadGivesTheSamePairsAZeroComingBackAsOne) {
    table t = sample_table();
    in_directory here(dir.path());
    ASSERT_TRUE(save_colors(t.c));
    table back;
    load_colors(back.c, 0, 44);
    // Saving keeps a 0 and loading makes it a 1, so the round trip is exact for the other values
    // but not for 0.
    for (int f = 0; f < 90; ++f) EXPECT_EQ(back.flat(f), t.flat(f) == 0 ? 1 : t.flat(f)) << f;
    expect_geometry_untouched(back);
}

TEST_F(ColorsFile, SaveReplacesTheOldFileAndLeavesNothingElse) {
    dir.write("colors.cfg", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28");
    dir.write("other.txt", "x");
    table t = sample_table();
    in_directory here(dir.path());
    ASSERT_TRUE(save_colors(t.c));
    EXPECT_EQ(dir.read("colors.cfg"), colors_file_text(t.c));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // The full listing shows that no temporary file stays behind and that an unrelated file is not
    // touched.
    EXPECT_EQ(names, (std::vector<std::string>{"colors.cfg", "other.txt"}));
}

// Saving must look the name up as loading does. Otherwise a second file in lower case would appear
// beside the old one, and which of them loads next would be unclear.
TEST_F(ColorsFile, SaveWritesToTheFileThatLoadFinds) {
    dir.write("COLORS.CFG", numbers(std::vector<int>(90, 3)));
    table t = sample_table();
    in_directory here(dir.path());
    ASSERT_TRUE(save_colors(t.c));
    EXPECT_EQ(dir.read("COLORS.CFG"), colors_file_text(t.c));
    // symlink_status looks at the entry itself, so even a link that leads nowhere would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("colors.cfg"))));
}

TEST_F(ColorsFile, SaveKeepsThePermissionsOfTheOldFile) {
    dir.write("colors.cfg", "1");
    // Mode 0640 differs from the 0644 a new file gets under the common mask, so the check shows
    // that the mode was carried over to the replacement.
    fs::permissions(dir.file("colors.cfg"), fs::perms(0640));
    table t = sample_table();
    in_directory here(dir.path());
    ASSERT_TRUE(save_colors(t.c));
    EXPECT_EQ(fs::status(dir.file("colors.cfg")).permissions(), fs::perms(0640));
}

TEST_F(ColorsFile, ANewFileGetsTheUsualPermissions) {
    table t = sample_table();
    in_directory here(dir.path());
    // The mask belongs to the whole process and comes from the user's environment. Fixing it at
    // 022 makes the expected mode certain: 0666 without the bits of 022 is 0644.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(save_colors(t.c));
    ::umask(mask);
    EXPECT_EQ(fs::status(dir.file("colors.cfg")).permissions(), fs::perms(0644));
}

// Renaming a new file onto the link would replace the link itself, so the save has to work on the
// file the link leads to. The relative target counts from the directory that holds the link.
TEST_F(ColorsFile, SaveThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    fs::create_directory(dir.file("real"));
    dir.write("real/colors.cfg", "1 2");
    fs::create_symlink("real/colors.cfg", dir.file("colors.cfg"));
    table t = sample_table();
    in_directory here(dir.path());
    ASSERT_TRUE(save_colors(t.c));
    EXPECT_TRUE(fs::is_symlink(dir.file("colors.cfg")));
    EXPECT_EQ(dir.read("real/colors.cfg"), colors_file_text(t.c));
}

TEST_F(ColorsFile, ATemporaryNameAlreadyTakenIsPassedOverAndLeftAlone) {
    // A temporary name is made of the file name, the process number and a counter from 0. With 0
    // taken by a file and 1 by a directory, the save must go on to a later number. This process is
    // alive, so its names do not count as leftovers.
    const std::string taken = "colors.cfg.tmp-" + std::to_string(::getpid()) + "-0";
    dir.write(taken, "someone else's");
    fs::create_directory(dir.file("colors.cfg.tmp-" + std::to_string(::getpid()) + "-1"));
    table t = sample_table();
    in_directory here(dir.path());
    ASSERT_TRUE(save_colors(t.c));
    EXPECT_EQ(dir.read("colors.cfg"), colors_file_text(t.c));
    EXPECT_EQ(dir.read(taken), "someone else's");
    // The file, the directory and colors.cfg itself; the temporary file that was used is gone.
    EXPECT_EQ(entries(dir.path()).size(), 3u);
}

// A save killed half-way leaves its temporary file; the next save removes those whose
// process is gone, and only those, only files of that name.
TEST_F(ColorsFile, TemporaryFilesOfSavesWhoseProcessIsGoneAreRemovedAtTheNextSave) {
    const std::string gone = "2147483647";  // above any process number
    // The parent process is still running during the test, so its number stands for a save that
    // may be in progress.
    const std::string alive = std::to_string(::getppid());
    const std::vector<std::string> stale{"colors.cfg.tmp-" + gone + "-0", "colors.cfg.tmp-" + gone + "-12"};
    // Each name misses the pattern in one way: a living process, no digits after the last dash, a
    // letter after them, no process number, no counter, another suffix, another file, or something
    // in front.
    const std::vector<std::string> kept{"colors.cfg.tmp-" + alive + "-0", "colors.cfg.tmp-" + gone + "-",
                                        "colors.cfg.tmp-" + gone + "-0x", "colors.cfg.tmp--0",
                                        "colors.cfg.tmp-" + gone, "colors.cfg.bak-" + gone + "-0",
                                        "empire.txt.tmp-" + gone + "-0", "Xcolors.cfg.tmp-" + gone + "-0"};
    for (const std::string& name : stale) dir.write(name, "half");
    for (const std::string& name : kept) dir.write(name, "keep");
    // The name fits and the process is gone, but it is a directory, and just files are removed.
    fs::create_directory(dir.file("colors.cfg.tmp-" + gone + "-1"));
    table t = sample_table();
    in_directory here(dir.path());
    ASSERT_TRUE(save_colors(t.c));
    EXPECT_EQ(dir.read("colors.cfg"), colors_file_text(t.c));
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(dir.file(name))) << name;
    for (const std::string& name : kept) EXPECT_EQ(dir.read(name), "keep") << name;
    EXPECT_TRUE(fs::is_directory(dir.file("colors.cfg.tmp-" + gone + "-1")));
}

// ---- save failures: as root, permissions stop nothing, so the failures are real ones ----

TEST_F(ColorsFile, AFailedWriteLeavesTheOldFileIntactAndNoTemporaryFile) {
    const std::string old = numbers(counting(90), "\r\n");
    dir.write("colors.cfg", old);
    table t = sample_table();
    in_directory here(dir.path());
    // No file may grow beyond 100 bytes: the write of the new file fails half-way.
    struct sigaction ignore {}, previous {};
    // Going over the size limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that save_colors can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // The text has 45 lines of at least 5 bytes, 225 or more, so it cannot fit in 100. Lowering
    // the soft limit alone leaves the hard one in place, so the old value can be set again without
    // special rights.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = save_colors(t.c);
    // The limit holds for the whole process, so it is lifted before the checks, whose output may
    // itself go to a file.
    setrlimit(RLIMIT_FSIZE, &before);
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_FALSE(saved);
    // The old bytes survive because the new text goes to a temporary file first and takes the real
    // name after it is complete.
    EXPECT_EQ(dir.read("colors.cfg"), old);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"colors.cfg"}));
    EXPECT_EQ(console.str(), "");
}

TEST_F(ColorsFile, ADirectoryInThePlaceOfTheFileFailsTheSaveAndIsLeftAsItWas) {
    fs::create_directory(dir.file("colors.cfg"));
    dir.write("colors.cfg/keep", "k");
    table t = sample_table();
    in_directory here(dir.path());
    EXPECT_FALSE(save_colors(t.c));
    EXPECT_TRUE(fs::is_directory(dir.file("colors.cfg")));
    EXPECT_EQ(dir.read("colors.cfg/keep"), "k");
    // The failed save has also cleared away whatever temporary file it made.
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"colors.cfg"}));
}

TEST_F(ColorsFile, ARemovedDirectoryFailsTheSave) {
    fs::create_directory(dir.file("gone"));
    table t = sample_table();
    in_directory here(dir.file("gone"));
    // The process stays in a directory that no longer has a name. Linux allows this, but no new
    // file can be created there.
    fs::remove(dir.file("gone"));
    EXPECT_FALSE(save_colors(t.c));
    // Nothing was written to the parent directory instead.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{});
}

// The link's target lies in a directory that does not exist. The save must fail rather than create
// that directory or put a plain file in the place of the link.
TEST_F(ColorsFile, ALinkIntoAMissingDirectoryFailsTheSaveAndKeepsTheLink) {
    fs::create_symlink("nowhere/colors.cfg", dir.file("colors.cfg"));
    table t = sample_table();
    in_directory here(dir.path());
    EXPECT_FALSE(save_colors(t.c));
    EXPECT_TRUE(fs::is_symlink(dir.file("colors.cfg")));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"colors.cfg"}));
}

// A failure leaves nothing behind, in memory or on disk, that blocks a later save once the
// obstacle is gone.
TEST_F(ColorsFile, AfterAFailedSaveTheNextOneWorks) {
    fs::create_directory(dir.file("colors.cfg"));
    table t = sample_table();
    in_directory here(dir.path());
    EXPECT_FALSE(save_colors(t.c));
    fs::remove(dir.file("colors.cfg"));
    EXPECT_TRUE(save_colors(t.c));
    EXPECT_EQ(dir.read("colors.cfg"), colors_file_text(t.c));
}

}  // namespace
}  // namespace vantor::test
