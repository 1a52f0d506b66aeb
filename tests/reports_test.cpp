// The reports: the marks pass and the two-stream reader on bytes, the CSV of
// `--export reports`, and whole runs through the General menu: "Show all reports",
// "Read a report" with its sector prompt, "Read all reports" with "Next" and "Done".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/colors.h"
#include "data/reports.h"
#include "general/reports.h"
#include "platform/mouse_driver.h"
#include "ui/mouse.h"
#include "data/turn_file.h"
#include "platform/surface.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"
#include "support/turn_fixture.h"
#include "turn/turn.h"

namespace vantor::test {
namespace {

// ---------------------------------------------------------------- the marks pass

struct ref_case {
    // Also the test's name, through the lambda at the end of the list: letters, digits and
    // underscores, and no two alike.
    const char* name;
    std::string bytes;
    std::vector<report_reference> refs;
};

// Runs the marks pass to its end: marks keeps the place in the file between calls, and ref is
// reused for the next reference, so a copy is pushed after each call that returns true.
std::vector<report_reference> marks_of(const std::string& bytes) {
    turn_file f;
    f.open_bytes(bytes);
    report_marks marks{f};
    std::vector<report_reference> refs;
    report_reference ref;
    while (next_marked_sector(marks, ref)) refs.push_back(ref);
    return refs;
}

// What a reference such as (x,y) must give. The test compares x and y as well as the flag, so
// numbers left over from the reference before would fail it.
const report_reference none{false, 0, 0};
report_reference cell(short x, short y) { return {true, x, y}; }

class report_marks_test : public ::testing::TestWithParam<ref_case> {};

TEST_P(report_marks_test, finds_the_sectors_named) {
    const auto got = marks_of(GetParam().bytes);
    const auto& want = GetParam().refs;
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].has_numbers, want[i].has_numbers) << i;
        EXPECT_EQ(got[i].x, want[i].x) << i;
        EXPECT_EQ(got[i].y, want[i].y) << i;
    }
}

// Two '-' lines under one heading give one reference, as (3,4) in first_dash shows. A "(s)" ends
// the whole pass, so (5,6) after it is not met either, while "(x,y)" gives an entry without
// numbers and the pass goes on. A reference cut off by the end of the file also gives such an
// entry.
INSTANTIATE_TEST_SUITE_P(
    bytes, report_marks_test,
    ::testing::Values(
        ref_case{"empty", "", {}},
        ref_case{"no_dash", "No reports this turn.\r\n", {}},
        // The pass starts after the file's first '-': a reference before it is not seen.
        ref_case{"first_dash", "(1,1) x-\r\nFleet in Sector (3,4)\r\n -one\r\n -two\r\n\r\nAt (7,9)\r\n -b\r\n",
                 {cell(3, 4), cell(7, 9)}},
        ref_case{"colon_form", "-\nPlanet: Far Ossary (#4) at (7,8)\n -raided\n\nNext (2,3)\n -x\n",
                 {cell(7, 8), cell(2, 3)}},
        ref_case{"paren_s_ends", "-\nA (1,2)\n -a\n\nFleet (s) in (3,4)\n -b\n\nC (5,6)\n -c\n", {cell(1, 2)}},
        ref_case{"no_numbers_names_nothing", "-\nA (3,4)\n -a\n\nB (x,y)\n -b\n\nC (5,6)\n -c\n",
                 {cell(3, 4), none, cell(5, 6)}},
        ref_case{"cut_reference", "-\nA (3,4)\n -a\n\nB (12,", {cell(3, 4), none}},
        ref_case{"ctrl_z_ends_the_file", "-\nA (3,4)\n -a\n\x1a\nB (5,6)\n -b\n", {cell(3, 4)}},
        ref_case{"negative_and_blanks", "-\nA ( -2, 7)\n -a\n", {cell(-2, 7)}}),
    [](const auto& info) { return std::string(info.param.name); });

// The reference stands 500 bytes into its line and a 402-byte line follows. It must still be
// found, once, and the loop in marks_of must come to an end.
TEST(report_marks_pass, a_long_line_does_not_overrun_and_ends) {
    const std::string bytes = "-\n" + std::string(500, 'x') + "(9,9)" + std::string(300, 'y') + "\n -" +
                              std::string(400, 'z') + "\n";
    const auto refs = marks_of(bytes);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0].x, 9);
}

// ---------------------------------------------------------------- the reader

std::vector<report> reports_of(const std::string& bytes) {
    // The reader takes two files, so the same bytes are opened twice. Both are gone when this
    // returns, while the reports live on: their views must not depend on these two objects.
    turn_file leading, trailing;
    leading.open_bytes(bytes);
    trailing.open_bytes(bytes);
    return all_reports(leading, trailing);
}

std::vector<std::string> texts(const std::vector<std::string_view>& lines) { return {lines.begin(), lines.end()}; }

// A report line as the game writes them: long enough that the reader's look 80 bytes
// back from the end of a block's first line lands in the line before it.
std::string rl(const std::string& text) {
    // Cut or padded to 64 characters, 66 with the line end, so 80 bytes back from there lies 14
    // bytes into the line before, where a heading that ends in its reference has it. A text over
    // 62 characters would lose its end.
    std::string line = " -" + text;
    line.resize(64, ' ');
    return line + "\r\n";
}
std::string shown(const std::string& text) {  // a line of rl() as the box shows it
    // The one blank stands where the line end was, 65 characters in all. The reader's own lines
    // come without it, hence substr(0, 64) where those are compared.
    std::string line = " -" + text;
    line.resize(64, ' ');
    return line + " ";
}

std::string end_line() { return std::string(51, ' ') + "[end of reports]\r\n"; }

// Three blocks stand in the file and two are reported, since "Late" comes after the end line. The
// second heading has two pairs of parentheses, and (7,9) must be taken, not (#4).
TEST(report_reader, meets_each_block_with_the_reference_before_it) {
    const auto r = reports_of("Title\r\n\r\nFleet in Sector (3,4)\r\n" + rl("one") + rl("two") + "\r\n" +
                              "Planet: Far Ossary (#4) at (7,9)\r\n" + rl("three") + "\r\n" + end_line() +
                              "Late (1,1)\r\n" + rl("never"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].ref.has_numbers);
    EXPECT_EQ(r[0].ref.x, 3);
    EXPECT_EQ(r[0].ref.y, 4);
    EXPECT_EQ(texts(r[0].lines), (std::vector<std::string>{shown("one").substr(0, 64), shown("two").substr(0, 64)}));
    EXPECT_EQ(r[1].ref.x, 7);
    EXPECT_EQ(r[1].ref.y, 9);
    EXPECT_EQ(texts(r[1].lines), (std::vector<std::string>{shown("three").substr(0, 64)}));
}

// The reports of report.txt on disk, as load_turn reads them: its buffer holds it whole.
std::vector<report> reports_on_disk(const std::string& bytes) {
    // load_turn's model is a temporary that ends with the return statement, so the reports taken
    // from it must themselves keep the buffer they view alive.
    temp_dir dir;
    dir.write("report.txt", bytes);
    return load_turn(dir.path(), {report_file}).reports;
}

// A report's heading and lines view the bytes its reader read (the file's own, or a copy
// of bytes given): copied or moved away from the reader, the vector and the model it
// came with, it reads the same.
TEST(report_reader, a_report_keeps_its_text_wherever_it_goes) {
    const std::string bytes = "Fleet in Sector (3,4)\r\n" + rl("one") + rl("two") + "\r\nB (5,6)\r\n" + rl("b") + "\r\n";
    const std::vector<std::string> one = {shown("one").substr(0, 64), shown("two").substr(0, 64)};
    for (const bool on_disk : {false, true}) {
        // Declared outside the inner block, so they outlive the vector, the files and the model
        // they are filled from; the checks run after those are gone.
        report copied, moved;
        turn_model model_copy, model_moved;
        {
            std::vector<report> r = on_disk ? reports_on_disk(bytes) : reports_of(bytes);
            ASSERT_EQ(r.size(), 2u);
            copied = r[0];
            moved = std::move(r[1]);
            turn_bytes files;
            files.files[report_file] = bytes;
            temp_dir dir;
            dir.write("report.txt", bytes);
            turn_model model = on_disk ? load_turn(dir.path(), {report_file}) : build_turn(files);
            model_copy = model;
            model_moved = std::move(model);
            model = turn_model{};
        }
        EXPECT_EQ(copied.heading, "Fleet in Sector (3,4)") << on_disk;
        EXPECT_EQ(texts(copied.lines), one) << on_disk;
        EXPECT_EQ(moved.heading, "B (5,6)") << on_disk;
        EXPECT_EQ(texts(moved.lines), (std::vector<std::string>{shown("b").substr(0, 64)})) << on_disk;
        for (const turn_model* m : {&model_copy, &model_moved}) {
            ASSERT_EQ(m->reports.size(), 2u) << on_disk;
            EXPECT_EQ(m->reports[0].heading, "Fleet in Sector (3,4)") << on_disk;
            EXPECT_EQ(texts(m->reports[0].lines), one) << on_disk;
        }
    }
}

// Viewed in the file's bytes or kept as read, a report reads the same: line ends of
// every kind left out, a lone CR kept, a line cut at a NUL, a long line in pieces.
TEST(report_reader, the_files_bytes_read_as_the_lines_read) {
    // Given its length, as a string built from a plain literal would end at the NUL and be empty.
    const std::string nul("\0", 1);
    // In the fifth text "\x1a" is a literal of its own because B is a hex digit and would be read
    // as part of the escape.
    const std::string texts_read[] = {
        "A (1,2)\r\n -one\r\n -two\r\n\r\nB (3,4)\n -three\n\n",
        "A (1,2)  \r\n -cr\rinside\r\r\n -nul" + nul + "cut\r\n\r\n",
        "Fleet report in Sector (1,2)\r\n" + rl("first") + " -" + std::string(200, 'y') + "\r\n -z\r\n\r\n",
        "A (1,2)\n -a\n -b",
        "A (1,2)\r\n -a\r\n\r\n\x1a" "B (3,4)\r\n -b\r\n\r\n",
    };
    for (const std::string& bytes : texts_read) {
        const std::vector<report> kept = reports_of(bytes), viewed = reports_on_disk(bytes);
        ASSERT_EQ(viewed.size(), kept.size()) << testing::PrintToString(bytes);
        // Two empty lists would agree and prove nothing.
        ASSERT_FALSE(kept.empty()) << testing::PrintToString(bytes);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(viewed[i].heading, kept[i].heading) << testing::PrintToString(bytes);
            EXPECT_EQ(texts(viewed[i].lines), texts(kept[i].lines)) << testing::PrintToString(bytes);
            for (const std::string_view line : viewed[i].lines) EXPECT_EQ(line.find('\n'), line.npos);
        }
    }
    // The loop shows that both ways agree; this pins what they must say. Of "\r\r\n" the last two
    // bytes are the line end and the first CR stays, and the second line ends at its NUL, losing
    // "cut".
    EXPECT_EQ(texts(reports_on_disk(texts_read[1])[0].lines), (std::vector<std::string>{" -cr\rinside\r", " -nul"}));
}

TEST(report_reader, a_reference_without_numbers_names_no_sector) {
    const auto r = reports_of("A (3,4)\r\n" + rl("a") + "\r\nB (x,y)\r\n" + rl("b") + "\r\n");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].ref.has_numbers);
    EXPECT_FALSE(r[1].ref.has_numbers);  // not the 3,4 of the report before
}

struct stop_case {
    const char* name;
    std::string bytes;
    std::size_t reports;
};
class report_reader_stops : public ::testing::TestWithParam<stop_case> {};

TEST_P(report_reader_stops, where_the_file_says) {
    EXPECT_EQ(reports_of(GetParam().bytes).size(), GetParam().reports);
}

// A block that runs into the end of the file still counts, without a blank line after it. A
// reference cut off there has no block under it and gives no report, though the marks pass does
// return an entry for one. The end line and Ctrl-Z hide the blocks that follow them.
INSTANTIATE_TEST_SUITE_P(
    bytes, report_reader_stops,
    ::testing::Values(stop_case{"empty", "", 0}, stop_case{"no_block", "No reports this turn.\r\n", 0},
                      stop_case{"end_line_first", end_line() + "A (1,2)\n -a\n\n", 0},
                      stop_case{"no_end_line", "A (1,2)\n -a\n\nB (3,4)\n -b\n\n", 2},
                      stop_case{"block_at_end_of_file", "A (1,2)\n -a\n -b", 1},
                      stop_case{"cut_reference", "A (1,2)\n -a\n\nB (3,", 1},
                      stop_case{"ctrl_z_in_the_middle", "A (1,2)\n -a\n\n\x1a" "B (3,4)\n -b\n\n", 1},
                      stop_case{"two_blocks", "A (1,2)\r\n" + rl("a") + "\r\nB (3,4)\r\n" + rl("b") + "\r\n", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(report_reader, a_long_line_is_read_in_pieces_of_79) {
    // rl("first") comes ahead because a long line at the start of a block would hide the
    // reference. The next line has 2 + 200 characters; its first 79 are " -" and 77 y's, and the "
    // -z" after it starts no report of its own.
    const auto r = reports_of("Fleet report in Sector (1,2)\r\n" + rl("first") + " -" + std::string(200, 'y') +
                              "\r\n -z\r\n\r\n");
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].lines.size(), 2u);  // the second piece has no '-' in column 1: the block ends
    EXPECT_EQ(r[0].lines[1], " -" + std::string(77, 'y'));
}

// The look back is 80 bytes: from the end of a first line of 79 or more it starts at
// the line end before it, and no reference is found.
TEST(report_reader, a_first_line_of_79_hides_the_reference) {
    EXPECT_TRUE(reports_of("Fleet report in Sector (1,2)\r\n -" + std::string(200, 'y') + "\r\n\r\n").empty());
}

TEST(report_reader, a_long_line_before_a_block_ends_the_reading_safely) {
    const auto r = reports_of(std::string(300, 'x') + " (1,2)\n -" + std::string(300, 'y') + "\n\nB (3,4)\n -b\n\n");
    // The count may be anything up to two: the test asks that the reading ends and that the lines
    // stay below the size of a report line, not which blocks are found.
    EXPECT_LE(r.size(), 2u);
    for (const auto& one : r)
        for (const auto& line : one.lines) EXPECT_LT(line.size(), std::size_t(report_line_size));
}

TEST(report_export, one_row_per_report_lines_joined) {
    // The first line is 10 + 54 = 64 characters, as rl() would make it. Its quotes are doubled,
    // its trailing blanks are kept, and the lines are joined by " | ", which with the blank of "
    // -two" makes two blanks after the bar. B (x) has no numbers, so its x and y fields stay
    // empty.
    const std::string bytes = "A (3,4)\r\n -say \"hi\"" + std::string(54, ' ') + "\r\n -two\r\n\r\nB (x)\r\n" + rl("b") + "\r\n";
    EXPECT_EQ(csv_export(report_file, bytes, export_table::reports),
              "x,y,heading,text\n3,4,\"A (3,4)\",\" -say \"\"hi\"\"" + std::string(54, ' ') + " |  -two\"\n,,\"B (x)\",\"" +
                  shown("b").substr(0, 64) + "\"\n");
}

// ---------------------------------------------------------------- whole runs

// minimal's map is the 18-cell tier; a grid point from the tier table.
const map_tier& tier = tier18;
int gx(int i) { return tier.cw * i + tier.xoff; }
int gy(int j) { return 479 - (tier.ch * j + tier.yoff); }

// The eight lines of a report mark around (x, y), every pixel of them.
std::vector<std::pair<int, int>> mark_pixels(int x, int y) {
    // s and t choose a corner, and k runs the two short lines that meet there: for s = t = 1 they
    // are (x+4, y+2..y+4) and (x+2..x+4, y+4). The corner pixel is listed twice, so the 24 entries
    // name 20 pixels.
    std::vector<std::pair<int, int>> p;
    for (int s : {-1, 1})
        for (int t : {-1, 1})
            for (int k = 2; k <= 4; ++k) {
                p.push_back({x + 4 * s, y + k * t});
                p.push_back({x + k * s, y + 4 * t});
            }
    return p;
}

void expect_mark(const frame& f, int x, int y, int colour) {
    for (auto [px, py] : mark_pixels(x, y)) EXPECT_EQ(at(f, px, py), colour) << px << "," << py;
}
// Asks for black, not just for the absence of a mark's colour, so it suits a sector whose
// surroundings on the map are empty.
void expect_no_mark(const frame& f, int x, int y) {
    for (auto [px, py] : mark_pixels(x, y)) EXPECT_EQ(at(f, px, py), BLACK) << px << "," << py;
}

// The minimal fixture with a report.txt of the test's own. The script writes its pictures to the
// paths from shot(), and snap() reads them back once the run is over.
struct report_turn {
    temp_dir dir;
    explicit report_turn(const std::string& reports) {
        dir.copy_from("tests/fixtures/minimal");
        // An empty text stands for a turn without the file, not for a file of no bytes.
        if (reports.empty()) std::filesystem::remove(dir.file("report.txt"));
        else dir.write("report.txt", reports);
    }
    std::string shot(const std::string& name) const { return dir.file(name + ".png"); }
    // A picture that cannot be read fails the test but still returns a frame, so the checks after
    // it go on. The references stay good while more pictures are read, as the vector holds
    // pointers to the frames and growing it moves just those.
    frame& snap(const std::string& name) {
        auto& f = frames.emplace_back(std::make_unique<frame>());
        EXPECT_TRUE(read_png(shot(name), *f)) << name;
        return *f;
    }
    std::vector<std::unique_ptr<frame>> frames;
};

// The title's "--" is where the marks pass starts.
const std::string two_sectors = "VEXARI -- Reports for turn 3\r\n\r\nFleet report in Sector (3,4)\r\n" +
                                rl("Alpha line one") + rl("Alpha line two") + "\r\nPlanet: Beta (#2) at (7,9)\r\n" +
                                rl("Beta only") + "\r\n" + end_line();

constexpr int next_x = 550, next_y = 140, done_x = 600, done_y = 140;

// Opens the General menu and clicks one of its commands (the row's y).
hand_script& general(hand_script& s, int row_y, mouse_button b = mouse_button::left) {
    // The first click opens the menu with click's default button; b is passed for the row alone.
    return s.click(80, 12).click(80, row_y, b);
}
constexpr int read_a_report_y = 28, show_all_y = 42, read_all_y = 56;

// The box covers x 0 to 639 and y 0 to 150. Its outline is four one-pixel frames, white outermost
// and black innermost, sampled once on each side: for k = 1 blue is expected at y 1 and 149 and at
// x 1 and 638.
void expect_report_box(const frame& f) {
    const int outline[4] = {WHITE, BLUE, LIGHTBLUE, BLACK};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(at(f, 320, k), outline[k]);
        EXPECT_EQ(at(f, 320, 150 - k), outline[k]);
        EXPECT_EQ(at(f, k, 75), outline[k]);
        EXPECT_EQ(at(f, 639 - k, 75), outline[k]);
    }
    expect_button(f, 534, 133, 584, 145, 543, 136, "Next", BLUE, button_look::raised);
    expect_button(f, 585, 133, 635, 145, 595, 136, "Done", BLUE, button_look::raised);
}

// The report box lies over the menu bar, so finding the bar whole shows that the box has closed
// and the bar is back.
void expect_menu_bar_as_at_start(const frame& f) {
    expect_menu_box(f, 0, 2, 639, 24);
    expect_button(f, 328, 7, 388, 19, 341, 10, "Disk", BLUE, button_look::raised);
    expect_button(f, 50, 7, 116, 19, 56, 10, "General", BLUE, button_look::raised);
}

class reports_run : public vantor_test {};

TEST_F(reports_run, show_all_reports_marks_each_named_sector_in_white) {
    report_turn t(two_sectors + "");
    hand_script s;
    s.close_welcome_box().snapshot(t.shot("map"));
    general(s, show_all_y).move(300, 300).snapshot(t.shot("marks"));
    const run_result r = run_headless(t.dir.path(), s.text());
    EXPECT_TRUE(r.script_ran_out);
    const frame& map = t.snap("map");
    const frame& marks = t.snap("marks");
    expect_no_mark(map, gx(3), gy(4));
    expect_mark(marks, gx(3), gy(4), WHITE);
    expect_mark(marks, gx(7), gy(9), WHITE);
    expect_no_mark(marks, gx(5), gy(5));
    // gy(9) is the higher of the two rows and its mark reaches 4 pixels up, so the comparison
    // stops one line above it.
    expect_restored(map, marks, 0, 0, 639, gy(9) - 5);  // nothing else drawn above the marks
}

// A sector beyond the map under the menu bar: its mark is left off the bar, and the
// sector on the map is marked as ever.
TEST_F(reports_run, a_sector_beyond_the_map_leaves_the_menu_bar_as_it_was) {
    // The sector off the map comes first in the file, which shows that the command goes on to
    // (3,4) after leaving a mark out.
    report_turn t("VEXARI -- Reports for turn 3\r\n\r\nFleet report in Sector (5,20)\r\n" + rl("Far") +
                  "\r\nFleet report in Sector (3,4)\r\n" + rl("Near") + "\r\n" + end_line());
    hand_script s;
    s.close_welcome_box().snapshot(t.shot("map"));
    general(s, show_all_y).move(300, 300).snapshot(t.shot("marks"));
    const run_result r = run_headless(t.dir.path(), s.text());
    EXPECT_TRUE(r.script_ran_out);
    const frame& marks = t.snap("marks");
    expect_restored(t.snap("map"), marks, 0, 0, 639, 24);
    expect_mark(marks, gx(3), gy(4), WHITE);
}

TEST_F(reports_run, a_reference_without_numbers_marks_and_shows_nothing) {
    // The original kept the numbers of the reference before: (3,4) again.
    report_turn t("VEXARI -- turn 3\r\nA (3,4)\r\n" + rl("first") + "\r\nB (x,y)\r\n" + rl("second") + "\r\n" + end_line());
    hand_script s;
    s.close_welcome_box();
    general(s, read_a_report_y).click(gx(3), gy(4)).snapshot(t.shot("first"));
    s.click(next_x, next_y).snapshot(t.shot("after"));
    // The command asks for another sector once a box has closed; moving into the top strip cancels
    // that prompt.
    s.move(300, 0).hold(64);
    const run_result r = run_headless(t.dir.path(), s.text());
    EXPECT_TRUE(r.script_ran_out);
    const frame& first = t.snap("first");
    expect_report_box(first);
    expect_text(first, 5, 5, shown("first"), BLACK, LIGHTGRAY);
    const frame& after = t.snap("after");  // "Next" closed the box: "second" is not of (3,4)
    expect_menu_bar_as_at_start(after);
    EXPECT_EQ(at(after, 320, 100), BLACK);
}

struct button_case {
    const char* name;
    mouse_button b;
};
class reports_by_button : public vantor_test, public ::testing::WithParamInterface<button_case> {};

TEST_P(reports_by_button, read_a_report_shows_the_picked_sector_only_then_prompts_again) {
    const mouse_button b = GetParam().b;
    report_turn t(two_sectors);
    hand_script s;
    s.close_welcome_box().snapshot(t.shot("map"));
    // The click is 3 pixels right of the sector's grid point and 2 above it, and must still pick
    // (7,9).
    general(s, read_a_report_y, b).snapshot(t.shot("prompt")).click(gx(7) + 3, gy(9) - 2, b).snapshot(t.shot("box"));
    s.click(done_x, done_y, b).snapshot(t.shot("again")).move(300, 0).hold(64).snapshot(t.shot("end"));
    const run_result r = run_headless(t.dir.path(), s.text());
    EXPECT_TRUE(r.script_ran_out);

    const frame& prompt = t.snap("prompt");
    expect_button(prompt, 389, 7, 634, 19, 394, 10, "Select sector", RED, button_look::raised);
    expect_mark(prompt, gx(3), gy(4), WHITE);

    const frame& box = t.snap("box");
    expect_report_box(box);
    expect_text(box, 5, 5, shown("Beta only"), BLACK, LIGHTGRAY);
    // x 29, y 18 lies in the second text row, which would be written on if a report of another
    // sector were shown too.
    EXPECT_EQ(at(box, 5 + 8 * 3, 15 + 3), LIGHTGRAY);  // one line only
    expect_mark(box, gx(7), gy(9), LIGHTBLUE);         // the highlight, below the box

    const frame& again = t.snap("again");  // read, repainted, and asking again
    expect_button(again, 389, 7, 634, 19, 394, 10, "Select sector", RED, button_look::raised);
    expect_button(again, 328, 7, 388, 19, 341, 10, "Disk", BLUE, button_look::raised);

    const frame& end = t.snap("end");  // the strip cancelled: the map as start-up drew it
    expect_restored(t.snap("map"), end, 0, 0, 639, 479);
}

TEST_P(reports_by_button, read_all_reports_shows_every_block_in_order) {
    const mouse_button b = GetParam().b;
    report_turn t(two_sectors);
    hand_script s;
    s.close_welcome_box().snapshot(t.shot("map"));
    general(s, read_all_y, b).snapshot(t.shot("first")).click(next_x, next_y, b).snapshot(t.shot("second"));
    s.click(next_x, next_y, b).snapshot(t.shot("after"));
    const run_result r = run_headless(t.dir.path(), s.text());
    EXPECT_TRUE(r.script_ran_out);
    const frame& first = t.snap("first");
    expect_report_box(first);
    expect_text(first, 5, 5, shown("Alpha line one"), BLACK, LIGHTGRAY);
    expect_text(first, 5, 15, shown("Alpha line two"), BLACK, LIGHTGRAY);
    const frame& second = t.snap("second");
    expect_report_box(second);
    expect_text(second, 5, 5, shown("Beta only"), BLACK, LIGHTGRAY);  // the text before cleared
    const frame& after = t.snap("after");  // "Next" on the last block closes the reader
    expect_restored(t.snap("map"), after, 0, 0, 639, 479);
}

INSTANTIATE_TEST_SUITE_P(buttons, reports_by_button,
                         ::testing::Values(button_case{"left", mouse_button::left},
                                           button_case{"right", mouse_button::right}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(reports_run, a_long_block_goes_on_in_the_box_at_next) {
    std::string block = "VEXARI -- turn 3\r\nLong one (3,4)\r\n";
    for (int i = 0; i < 20; ++i) block += rl("line " + std::to_string(i));
    report_turn t(block + "\r\nShort (7,9)\r\n" + rl("short") + "\r\n" + end_line());
    hand_script s;
    s.close_welcome_box();
    general(s, read_all_y).snapshot(t.shot("page1")).click(next_x, next_y).snapshot(t.shot("page2"));
    s.click(next_x, next_y).snapshot(t.shot("page3")).click(done_x, done_y).snapshot(t.shot("after"));
    const run_result r = run_headless(t.dir.path(), s.text());
    EXPECT_TRUE(r.script_ran_out);

    const frame& page1 = t.snap("page1");
    expect_report_box(page1);  // nothing drawn over the buttons or below the box
    // Thirteen rows of 10 pixels fit: the last starts at y 125, and a fourteenth at 135 would run
    // into the buttons, which begin at 133.
    for (int i = 0; i < 13; ++i) expect_text(page1, 5, 5 + 10 * i, shown("line " + std::to_string(i)), BLACK, LIGHTGRAY);
    const frame& page2 = t.snap("page2");
    expect_report_box(page2);
    for (int i = 13; i < 20; ++i)
        expect_text(page2, 5, 5 + 10 * (i - 13), shown("line " + std::to_string(i)), BLACK, LIGHTGRAY);
    // The seven lines left over take y 5 to 65, so the row at 75 must be blank: nothing of the
    // first page may show through.
    expect_text(page2, 5, 75, "        ", LIGHTGRAY, LIGHTGRAY);
    const frame& page3 = t.snap("page3");
    expect_text(page3, 5, 5, shown("short"), BLACK, LIGHTGRAY);
    const frame& after = t.snap("after");
    expect_menu_bar_as_at_start(after);
}

TEST_F(reports_run, a_file_without_reports_opens_and_closes_the_box_at_once) {
    report_turn t("No reports this turn.\r\n");
    hand_script s;
    s.close_welcome_box().snapshot(t.shot("map"));
    general(s, read_all_y).snapshot(t.shot("after"));
    const run_result r = run_headless(t.dir.path(), s.text());
    EXPECT_TRUE(r.script_ran_out);
    expect_restored(t.snap("map"), t.snap("after"), 0, 0, 639, 479);
}

TEST_F(reports_run, without_report_txt_every_command_ends_at_once) {
    report_turn t("");
    hand_script s;
    s.close_welcome_box().snapshot(t.shot("map"));
    general(s, read_a_report_y).snapshot(t.shot("read"));
    general(s, show_all_y).move(300, 300).snapshot(t.shot("show"));
    general(s, read_all_y).snapshot(t.shot("all"));
    const run_result r = run_headless(t.dir.path(), s.text());
    EXPECT_TRUE(r.script_ran_out);
    // To the program on screen a turn without reports is no error; --export reports ends with
    // status 1 for it.
    EXPECT_EQ(r.status, 0);
    const frame& map = t.snap("map");
    for (const char* name : {"read", "show", "all"}) expect_restored(map, t.snap(name), 0, 0, 639, 479);
}

TEST_F(reports_run, done_in_a_long_block_ends_the_reading) {
    std::string block = "VEXARI -- turn 3\r\nLong one (3,4)\r\n";
    for (int i = 0; i < 20; ++i) block += rl("line " + std::to_string(i));
    report_turn t(block + "\r\nShort (7,9)\r\n" + rl("short") + "\r\n" + end_line());
    hand_script s;
    s.close_welcome_box().snapshot(t.shot("map"));
    // "Done" is clicked on the first page, with seven lines and the block of (7,9) still to come;
    // neither may appear, and the map must be whole again.
    general(s, read_all_y).click(done_x, done_y).snapshot(t.shot("after"));
    const run_result r = run_headless(t.dir.path(), s.text());
    EXPECT_TRUE(r.script_ran_out);
    expect_restored(t.snap("map"), t.snap("after"), 0, 0, 639, 479);
}

// read_reports called alone, in minimal's map: what it returns and where it leaves
// the pointer, which the General menu relies on.
struct direct_case {
    const char* name;
    bool with_file;
    int flag;
    const char* hand;  // what the hand does once the command runs
    // The status is 0 when there is no report.txt and 1 in the other cases, a cancelled prompt
    // included.
    int status, x, y;  // y < 0: anywhere in the top strip
};
class read_reports_alone : public vantor_test, public ::testing::WithParamInterface<direct_case> {};

TEST_P(read_reports_alone, returns_and_leaves_the_pointer_where_the_menu_expects) {
    const direct_case& c = GetParam();
    report_turn t(c.with_file ? two_sectors : std::string());
    // read_reports is given no path, so the turn's directory is made the current one for the call.
    in_directory here(t.dir.path());
    color_pairs colors{};
    store_geometry(colors, geometry_of(tier));
    int status = -1;
    REGS after{};
    run_scripted(c.hand, [&] {
        status = read_reports(c.flag, colors);
        // Polled inside the scripted run, right after the command, to catch where it left the
        // pointer; cx holds x and dx holds y.
        after = mouse_poll();
    });
    EXPECT_EQ(status, c.status);
    if (c.y < 0) {
        // The cancelling move goes to y 3; x is not compared here, so the case's x of 0 has no
        // meaning.
        EXPECT_LE(after.dx, 5);
    } else {
        EXPECT_EQ(after.cx, c.x);
        EXPECT_EQ(after.dx, c.y);
    }
}

// Without the file the pointer ends at (85, 0). After reading it ends at (300, 150), though the
// hand's last move was to "Done" at (600, 140), so the command itself must put it there. A
// cancelled prompt leaves it in the top strip.
INSTANTIATE_TEST_SUITE_P(
    cases, read_reports_alone,
    ::testing::Values(direct_case{"no_file_one_sector", false, 0, "hold 10\n", 0, 85, 0},
                      direct_case{"no_file_all", false, 1, "hold 10\n", 0, 85, 0},
                      direct_case{"cancelled", true, 0, "hold 10\nmove 200 3\nhold 10\n", 1, 0, -1},
                      direct_case{"read_one", true, 0, "move 115 369\npress\nrelease\nmove 600 140\npress\nrelease\nhold 10\n",
                                  1, 300, 150},
                      direct_case{"read_all", true, 1, "hold 20\nmove 600 140\npress\nrelease\nhold 10\n", 1, 300, 150}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(reports_run, a_sector_with_light_blue_at_a_corner_gets_no_white_mark) {
    report_turn t(two_sectors);
    in_directory here(t.dir.path());
    color_pairs colors{};
    store_geometry(colors, geometry_of(tier));
    const run_result r = run_scripted("hold 10\n", [&] {
        // (x+4, y+4) is one of the mark's own corner pixels. Light blue there must keep
        // show_reports from marking (7,9), which the opposite corner, still black, confirms, while
        // (3,4) is marked as usual.
        put_pixel(gx(7) + 4, gy(9) + 4, LIGHTBLUE);
        EXPECT_EQ(show_reports(colors), 1);
    });
    expect_mark(r.screen, gx(3), gy(4), WHITE);
    EXPECT_EQ(at(r.screen, gx(7) - 4, gy(9) - 4), BLACK);
    EXPECT_EQ(at(r.screen, gx(7) + 4, gy(9) + 4), LIGHTBLUE);
}

TEST_F(reports_run, export_reports_lists_the_demo_turn) {
    const binary_run r = run_binary("--export reports --dir " + source_path("examples/demo"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("x,y,heading,text\n20,12,\"Fleet report, 5th Fleet in Sector (20,12)\",\" - The 5th Fleet", 0), 0u) << r.out.substr(0, 200);
    temp_dir empty;
    // An empty directory has no report.txt: the export must fail with status 1 and name the file
    // on the error stream.
    const binary_run missing = run_binary("--export reports --dir " + empty.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("report.txt"), std::string::npos);
}

}  // namespace
}  // namespace vantor::test
