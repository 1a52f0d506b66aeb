// The starbases: the STARBASES reader on bytes in both listing styles, the marks and
// destination lines of "Show Starbases" and the red "Show destination", one pass after
// another of "Review a Starbase" through the Fleet menu, and `--export starbases`.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <source_location>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

#include "data/colors.h"
#include "data/starbases.h"
#include "data/turn_file.h"
#include "fleet/starbases.h"
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "program/vantor.h"
#include "map/sector.h"
#include "support/empire_listing.h"
#include "support/file_bytes.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/minimal_turn.h"
#include "support/one_pass.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"
#include "support/turn_fixture.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- listings

// The top row of STARBASES in block letters, and two more rows of the banner.
const std::string starbases_banner =
    "\xDB\xDF\xDF\x20\xDF\xDF\xDB\xDF\xDF\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\xDC\x20\xDB\xDF"
    "\xDF\xDB\x20\xDB\xDF\xDF\x20\xDB\xDF\xDF\x20\xDB\xDF\xDF";
const std::string heading_line = "ID    Escort/Guard     Location       Destination   ETA  Present Operation";

// The box title takes three lines, so the reader has two more banner rows to pass before the
// column heading; the dash title is a single line.
std::string starbases_title(listing_style s) {
    if (s == listing_style::dash) return "* STARBASES *" + crlf;
    return starbases_banner + crlf + "\xDF\xDF\xDB   \xDB   \xDB\xDF\xDF\xDB" + crlf + "\xDF\xDF\xDF   \xDF   \xDF  \xDF" + crlf;
}

std::string lines_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + crlf;
    return text;
}

// A whole empire.txt: one fleet, then STARBASES with these lines between the rule
// under its heading and its closing rule, then a section whose lines hold pairs too.
std::string starbase_listing(listing_style s, const std::vector<std::string>& records) {
    // The blank line right after the closing rule is what the tests compare with walk::after. A
    // reader that stops a line early or late leaves another line there, and one that runs on picks
    // up the pairs of OTHER EMPIRES as records.
    return listing_rule(s) + section_banner(s, "FLEETS") + listing_rule(s) + fleet_entry_text({}) + listing_rule(s) +
           crlf + starbases_title(s) + heading_line + crlf + listing_rule(s) + lines_of(records) + listing_rule(s) +
           crlf + section_banner(s, "OTHER EMPIRES") + listing_rule(s) + "(    8)  Bogus Empire  (8,8) (9,9)" + crlf +
           " 12  Vorlons   (10,10)" + crlf;
}

constexpr listing_style both_styles[] = {listing_style::dash, listing_style::box};
const char* style_name(listing_style s) { return s == listing_style::dash ? "dash" : "box"; }

// A copy of one starbase with its own string, needed because walk_section() reads all records into
// the same starbase object.
struct record {
    short x, y;
    bool has_destination;
    short xend, yend;
    std::string text;
};

// The destination is compared even when has_destination is false, so a record without one must
// come with zeros in xend and yend, as the expected tables have it.
bool operator==(const record& a, const record& b) {
    return a.x == b.x && a.y == b.y && a.has_destination == b.has_destination && a.xend == b.xend &&
           a.yend == b.yend && a.text == b.text;
}
// Leaves the destination out when there is none, so its zeros are not taken for cell (0,0) in a
// failure message.
void PrintTo(const record& r, std::ostream* out) {
    *out << "(" << r.x << "," << r.y << ")";
    if (r.has_destination) *out << "->(" << r.xend << "," << r.yend << ")";
    *out << " \"" << r.text << "\"";
}

struct walk {
    // opened is the result of open_starbase_section(); ruled is the section's own flag, read
    // before any record. The two can differ: a section may open at a record line without a rule
    // above it.
    bool opened = false, ruled = false;
    std::vector<record> records;
    std::string after;  // what a whole-line read gives after the walk
};

// Runs the reader over bytes in memory: opens the section, collects the records until
// next_starbase() says no, then looks at where the file was left. The loop runs even when the
// section did not open, so the tests can also check that an unopened section gives no records.
walk walk_section(const std::string& bytes) {
    turn_file f = file_of(bytes);
    starbase_section section{f};
    walk w;
    w.opened = open_starbase_section(section);
    w.ruled = section.ruled;
    starbase sb;
    while (next_starbase(section, sb)) w.records.push_back({sb.x, sb.y, sb.has_destination, sb.xend, sb.yend, sb.text});
    // Asking once more after the end must still give nothing. If it does give a record, the marker
    // (-1,-1) goes into the list and the comparison with the expected records fails.
    if (next_starbase(section, sb)) w.records.push_back({-1, -1, false, 0, 0, "read after the end"});
    // Read from the same turn_file the section used, so it gives the first line the walk did not
    // consume.
    w.after = next_line(f);
    return w;
}

// ---------------------------------------------------------------- the reader

TEST(StarbaseReader, BothStylesGiveTheRecordsWithTheirLineText) {
    const std::vector<std::string> lines = {
        " 1    1st Fleet        (14,9)         (14,9)        0    Orbiting Vexhold",
        " 2    23rd Fleet       (18,12)        (18,12)       0    Orbiting Harth Anvil",
        " 3    none             (12,17)        (13,19)       2    Under tow to 13,19",
    };
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        const walk w = walk_section(starbase_listing(s, lines));
        EXPECT_TRUE(w.opened);
        EXPECT_TRUE(w.ruled);
        // The kept text includes the line end as a single "\n". In the third record the two pairs
        // differ, (12,17) and (13,19), so a mix-up of place and destination would show here.
        const std::vector<record> expected = {{14, 9, true, 14, 9, lines[0] + "\n"},
                                              {18, 12, true, 18, 12, lines[1] + "\n"},
                                              {12, 17, true, 13, 19, lines[2] + "\n"}};
        EXPECT_EQ(w.records, expected);
        EXPECT_EQ(w.after, "\n");  // the blank line after the closing rule: nothing more was read
    }
}

struct section_case {
    const char* name;
    std::vector<std::string> lines;  // between the heading's rule and the closing rule
    std::vector<record> expected;
};
void PrintTo(const section_case& c, std::ostream* out) { *out << c.name; }

class SectionLines : public ::testing::TestWithParam<section_case> {};

TEST_P(SectionLines, GiveTheseRecordsInBothStyles) {
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        const walk w = walk_section(starbase_listing(s, GetParam().lines));
        EXPECT_EQ(w.records, GetParam().expected);
        EXPECT_EQ(w.after, "\n");
    }
}

// The prefix has 5 characters, then come 70 x's and the 5 of " (5,6", so the closing parenthesis
// of the first pair is character 81. The kept text breaks off inside a pair that must still be
// read as (5,6).
const std::string eighty = " 7   " + std::string(70, 'x') + " (5,6";  // 80 characters, then ") (7,8)"

// 40000 does not fit a 16-bit short and comes out as 40000 - 65536 = -25536. Blanks may stand
// before a number, as in "( 12, 7)", but not before the comma: "(5 ,6)" is no pair, and its line
// gives no record although (7,8) follows. The note lines hold pairs as well and are skipped
// because they are notes. In ExactlyEightyCharacters the line is 15 characters and 65 dots, so the
// 80 are used up and the text has no "\n".
INSTANTIATE_TEST_SUITE_P(
    Starbases, SectionLines,
    ::testing::Values(
        // An empty section: the next section's "(    8)" and "(8,8)" are no starbases.
        section_case{"EmptySection", {}, {}},
        section_case{"NotesAreSkipped",
                     {" 1  none  (3,4)  (3,4)  0  Orbiting Mira",
                      "M     Refit under way, to be moved to System (16,11) in year 3129",
                      "M     A second note (5,5)", " 2  none  (6,7)  (8,9)  1  Under tow"},
                     {{3, 4, true, 3, 4, " 1  none  (3,4)  (3,4)  0  Orbiting Mira\n"},
                      {6, 7, true, 8, 9, " 2  none  (6,7)  (8,9)  1  Under tow\n"}}},
        // Only the first two pairs count; a '(' or '-' of the free text starts or ends nothing.
        section_case{"FreeTextAfterTheDestination",
                     {" 1  none  (3,4)  (5,6)  1  Under tow (via 14,3) - slow (14,3)", " 2  none  (1,1)  (1,2)"},
                     {{3, 4, true, 5, 6, " 1  none  (3,4)  (5,6)  1  Under tow (via 14,3) - slow (14,3)\n"},
                      {1, 1, true, 1, 2, " 2  none  (1,1)  (1,2)\n"}}},
        section_case{"BlankSignedAndWrappedNumbers",
                     {" 1  ( 12, 7)  (-1,+2)", " 2  (40000,1)  (3,4)"},
                     {{12, 7, true, -1, 2, " 1  ( 12, 7)  (-1,+2)\n"},
                      {-25536, 1, true, 3, 4, " 2  (40000,1)  (3,4)\n"}}},
        // A first pair without two numbers: no record; a second one: no destination.
        section_case{"PairsThatAreNotNumbers",
                     {" 1  (a,b)  (3,4)", " 2  (5 ,6)  (7,8)", " 3  (5,6)  (x,y)", " 4  (2,2)", "", "   no pair here"},
                     {{5, 6, false, 0, 0, " 3  (5,6)  (x,y)\n"}, {2, 2, false, 0, 0, " 4  (2,2)\n"}}},
        // A line of more than 80 characters is one record: its text the first 80, its
        // pairs read across the whole line; what follows it is the next line.
        section_case{"OverLongLine",
                     {eighty + ") (7,8)", " 8  (1,2) (3,4)"},
                     {{5, 6, true, 7, 8, eighty}, {1, 2, true, 3, 4, " 8  (1,2) (3,4)\n"}}},
        section_case{"ExactlyEightyCharacters",
                     {" 9  (1,2) (3,4)" + std::string(65, '.'), " 8  (5,6) (7,8)"},
                     {{1, 2, true, 3, 4, " 9  (1,2) (3,4)" + std::string(65, '.')},
                      {5, 6, true, 7, 8, " 8  (5,6) (7,8)\n"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StarbaseReader, SectionWithoutItsClosingRuleEndsAtTheEndOfTheFile) {
    // The last line has no line end either, so its text is expected without "\n", while the line
    // before it keeps its own.
    const std::string text = listing_rule(listing_style::dash) + "* STARBASES *" + crlf + heading_line + crlf +
                             listing_rule(listing_style::dash) + " 1  (3,4)  (5,6)" + crlf + " 2  (7,8)  (9,10)";
    const walk w = walk_section(text);
    const std::vector<record> expected = {{3, 4, true, 5, 6, " 1  (3,4)  (5,6)\n"}, {7, 8, true, 9, 10, " 2  (7,8)  (9,10)"}};
    EXPECT_EQ(w.records, expected);
    EXPECT_EQ(w.after, "(end of file)");
}

TEST(StarbaseReader, RecordCutShortByTheEndOfTheFile) {
    const std::string head = listing_rule(listing_style::dash) + "* STARBASES *" + crlf + listing_rule(listing_style::dash);
    // The first pair is whole, so there is a record; the unfinished "(5" only costs it the
    // destination. In the two checks below the cut falls in the first pair, and the record is
    // dropped.
    EXPECT_EQ(walk_section(head + " 1  none  (3,4)   (5").records,
              (std::vector<record>{{3, 4, false, 0, 0, " 1  none  (3,4)   (5"}}));
    EXPECT_TRUE(walk_section(head + " 1  none  (3").records.empty());
    EXPECT_TRUE(walk_section(head + " 1  none  (").records.empty());
    // Cut in the heading: no section to walk.
    const walk cut = walk_section(listing_rule(listing_style::dash) + "* STARBASES *" + crlf + heading_line);
    EXPECT_FALSE(cut.opened);
    EXPECT_TRUE(cut.records.empty());
}

TEST(StarbaseReader, ListingWithoutTheTitleHasNoStarbases) {
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        std::string text = starbase_listing(s, {" 1  (3,4)  (5,6)"});
        const std::string title = starbases_title(s);
        // Everything but the title stays, rules and records included. The search for the heading
        // must therefore go through the whole file without taking any of these lines for the
        // section, which is why after is "(end of file)".
        text.replace(text.find(title), title.size(), "* STAR BASES *" + crlf);
        const walk w = walk_section(text);
        EXPECT_FALSE(w.opened);
        EXPECT_TRUE(w.records.empty());
        EXPECT_EQ(w.after, "(end of file)");
    }
    EXPECT_FALSE(walk_section("").opened);
    EXPECT_FALSE(walk_section("* STARBASES *\r\n(1,2) (3,4)\r\n").opened);  // no rule line to tell the style
}

// The banner is told by its first 41 bytes; the dash title by its first 13 characters.
TEST(StarbaseReader, EachStyleFindsOnlyItsOwnHeading) {
    // The rule line at the top tells the style, so after a box rule the dash title is no heading,
    // and after a dash rule the banner is none.
    const std::string box_head = listing_rule(listing_style::box) + "* STARBASES *" + crlf +
                                 listing_rule(listing_style::box) + " 1  (3,4)  (5,6)" + crlf;
    EXPECT_FALSE(walk_section(box_head).opened);
    const std::string dash_head = listing_rule(listing_style::dash) + starbases_banner + crlf +
                                  listing_rule(listing_style::dash) + " 1  (3,4)  (5,6)" + crlf;
    EXPECT_FALSE(walk_section(dash_head).opened);
    // 40 bytes is one short of the 41 that are compared. The rest of the listing is well formed,
    // so the missing byte alone keeps the section from opening.
    const std::string short_banner = listing_rule(listing_style::box) + starbases_banner.substr(0, 40) + crlf +
                                     listing_rule(listing_style::box) + " 1  (3,4)  (5,6)" + crlf;
    EXPECT_FALSE(walk_section(short_banner).opened);
}

// A line beginning with '(' before any rule line: the marks are drawn from it on,
// but the review has nothing to show.
TEST(StarbaseReader, PairLineBeforeAnyRuleLineIsTheFirstRecordOfAnUnruledSection) {
    // The section opens at "(3,4)" with ruled false. The next rule line then closes the section
    // instead of starting its records, so "(9,9)" is left unread and comes back as after.
    const std::string text = listing_rule(listing_style::dash) + "* STARBASES *" + crlf + "(3,4) (5,6) towed" + crlf +
                             " 2  (7,8) (7,8)" + crlf + listing_rule(listing_style::dash) + "(9,9)" + crlf;
    const walk w = walk_section(text);
    EXPECT_TRUE(w.opened);
    EXPECT_FALSE(w.ruled);
    const std::vector<record> expected = {{3, 4, true, 5, 6, "(3,4) (5,6) towed\n"}, {7, 8, true, 7, 8, " 2  (7,8) (7,8)\n"}};
    EXPECT_EQ(w.records, expected);
    EXPECT_EQ(w.after, "(9,9)\n");
}

TEST(StarbaseReader, LfLineEndsAndCtrlZ) {
    // The 0x1a byte ends the file for the reader: record 2 stops there without a line end, and the
    // third line's pairs are not read. The blank after \x1a also ends the escape, which would
    // otherwise take in any hex digits that followed.
    const std::string text = "----------\n* STARBASES *\n----------\n 1 (1,1) (2,2)\n 2 (3,3) (4,4)\x1a 3 (5,5) (6,6)\n";
    const walk w = walk_section(text);
    const std::vector<record> expected = {{1, 1, true, 2, 2, " 1 (1,1) (2,2)\n"}, {3, 3, true, 4, 4, " 2 (3,3) (4,4)"}};
    EXPECT_EQ(w.records, expected);
}

// A NUL byte ends what is kept of a line, as a C string ends there; the line after it
// is still a line of its own.
TEST(StarbaseReader, NulByteEndsWhatIsKeptOfTheLine) {
    const std::string head = listing_rule(listing_style::dash) + "* STARBASES *" + crlf + listing_rule(listing_style::dash);
    // The length 15 is given because a string made from the bare literal would stop at the NUL.
    // What is kept is " 1", which has no pair, so the line gives no record although (6,7) and
    // (8,9) stand behind the NUL.
    const walk w = walk_section(head + std::string(" 1\0 (6,7) (8,9)", 15) + crlf + " 2  (1,2) (3,4)" + crlf +
                                listing_rule(listing_style::dash));
    EXPECT_EQ(w.records, (std::vector<record>{{1, 2, true, 3, 4, " 2  (1,2) (3,4)\n"}}));
}

TEST(StarbaseReader, CsvQuotesTheTextAndLeavesAMissingDestinationEmpty) {
    const std::string listing = starbase_listing(listing_style::dash, {" 1  \"Old\" (3,4)  (5,6)  x,y", " 2  (7,8)"});
    EXPECT_EQ(csv_export(empire_file, listing, export_table::starbases), "x,y,xend,yend,text\n3,4,5,6,\" 1  \"\"Old\"\" (3,4)  (5,6)  x,y\"\n7,8,,,\" 2  (7,8)\"\n");
    EXPECT_EQ(csv_export(empire_file, "no listing at all", export_table::starbases), "x,y,xend,yend,text\n");
}

// ---------------------------------------------------------------- the program

// minimal's colors.cfg: pair 33 is 9 12, the map the 18-cell tier.
constexpr int starbase_colour = LIGHTRED;
constexpr int fleet_colour = LIGHTBLUE;
const map_tier& tier = tier18;

int gx(int i) { return centre_x(tier, i); }
// Rows count upwards while pixels count downwards, so gy() falls as j grows: row 15 lies above row
// 12. A loop down a column therefore starts at the larger j.
int gy(int j) { return centre_y(tier, j); }

// The minimal turn with this empire.txt.
minimal_turn empire_turn(const std::string& empire) { return minimal_turn("empire.txt", empire); }

// Leaves the Fleet menu open, so the caller's next click at x 200 picks one of the commands below
// by its row.
hand_script fleet_menu() { return hand_script().close_welcome_box().click(200, 12); }
constexpr int show_starbases_y = 84, review_starbase_y = 98, show_destination_y = 112;

// Checks the outline of the 9 x 9 square around the grid point, from 4 pixels before the centre to
// 4 after it. A failed ASSERT returns from this helper and not from the test that called it.
void expect_square(const frame& f, int i, int j, int colour) {
    const int x = gx(i), y = gy(j);
    for (int d = -4; d <= 4; ++d) {
        ASSERT_EQ(at(f, x + d, y - 4), colour) << "top of " << i << "," << j;
        ASSERT_EQ(at(f, x + d, y + 4), colour) << "bottom of " << i << "," << j;
        ASSERT_EQ(at(f, x - 4, y + d), colour) << "left of " << i << "," << j;
        ASSERT_EQ(at(f, x + 4, y + d), colour) << "right of " << i << "," << j;
    }
}

// The pixels inside the square's outline are as the map had them.
void expect_open_square(const frame& mark, const frame& map, int i, int j) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            ASSERT_EQ(at(mark, gx(i) + dx, gy(j) + dy), at(map, gx(i) + dx, gy(j) + dy)) << dx << "," << dy;
}

// Five starbases, each in a cell of its own. Two are towed along a row or a column, one on a
// slant, and two have their own cell as the destination. The note's (12,3) and the free text's
// (14,3) are there to be ignored, and so no starbase stands at either.
const std::vector<std::string> mark_records = {
    " 1    1st Fleet        (5,5)          (8,5)         2    Under tow to 8,5",
    " 2    none             (10,12)        (10,15)       3    Under tow to 10,15",
    " 3    none             (0,0)          (0,0)         0    In open space",
    "M     Refit under way, to be moved to System (12,3) in year 3129",
    " 4    2nd Fleet        (18,18)        (14,16)       2    Under tow (14,3) - slow",
    " 5    none             (15,2)         (15,2)        0    Orbiting Beta",
};

// Opens the Fleet menu on a fresh turn and clicks the command at button_y. The turn is held in a
// local so that its directory is still there while the program runs.
run_result show(listing_style s, int button_y) {
    const minimal_turn t = empire_turn(starbase_listing(s, mark_records));
    return run_headless(t.dir.path(), fleet_menu().click(200, button_y).text());
}

// The screen before any command, as the reference for what the marks may change. It serves both
// listing styles, because BothStylesDrawTheSameScreen compares these separately.
run_result map_only() {
    const minimal_turn t = empire_turn(starbase_listing(listing_style::dash, mark_records));
    return run_headless(t.dir.path(), hand_script().close_welcome_box().text());
}

class ShowStarbases : public vantor_test {};

TEST_F(ShowStarbases, SquareMarksAtTheGridPointsInTheStarbaseColour) {
    const run_result map = map_only();
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        const run_result r = show(s, show_starbases_y);
        ASSERT_TRUE(r.script_ran_out) << r.console;
        for (auto [i, j] : {std::pair{5, 5}, {10, 12}, {0, 0}, {18, 18}, {15, 2}}) {
            expect_square(r.screen, i, j, starbase_colour);
            expect_open_square(r.screen, map.screen, i, j);
        }
        // Plain marks: no line, no dot at a destination.
        EXPECT_EQ(at(r.screen, gx(8), gy(5)), at(map.screen, gx(8), gy(5)));
        // Halfway between the starbase and its destination: a line drawn by mistake would cross
        // this pixel.
        EXPECT_EQ(at(r.screen, (gx(5) + gx(8)) / 2, gy(5)), at(map.screen, (gx(5) + gx(8)) / 2, gy(5)));
        // Nothing but the marks changed.
        int changed = 0;
        // Starts at row 25, the first below the menu bar, which this test leaves out.
        for (int y = 25; y < screen_height; ++y)
            for (int x = 0; x < screen_width; ++x) changed += at(r.screen, x, y) != at(map.screen, x, y);
        // An outline 9 pixels on a side has 4 * 8 = 32 pixels, so five marks change at most 160.
        // It is a limit and not an exact count, because a pixel that already had the mark's colour
        // does not count as changed.
        EXPECT_LE(changed, 5 * 32);
    }
}

TEST_F(ShowStarbases, NoteAndFreeTextPairsAndTheNextSectionDrawNoMark) {
    // Destination mode draws the marks and the lines, so it gives a stray pair the most chances to
    // show. The pixel tested below, 4 above the grid point, is the middle of a mark's top edge.
    const run_result r = show(listing_style::dash, show_destination_y);
    // (12,3) is in a note, (14,3) in a record's free text, (8,8), (9,9), (10,10) in OTHER EMPIRES.
    for (auto [i, j] : {std::pair{12, 3}, {14, 3}, {8, 8}, {9, 9}, {10, 10}})
        EXPECT_NE(at(r.screen, gx(i), gy(j) - 4), starbase_colour) << i << "," << j;
}

TEST_F(ShowStarbases, DestinationModeDrawsTheLineAndTheDotInTheStarbaseColour) {
    const run_result map = map_only();
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        const run_result r = show(s, show_destination_y);
        ASSERT_TRUE(r.script_ran_out) << r.console;
        // (5,5) to (8,5): along the row from the centre to the destination's grid point.
        for (int x = gx(5); x <= gx(8); ++x) ASSERT_EQ(at(r.screen, x, gy(5)), starbase_colour) << x;
        // (10,12) to (10,15): up the column.
        for (int y = gy(15); y <= gy(12); ++y) ASSERT_EQ(at(r.screen, gx(10), y), starbase_colour) << y;
        // The dots: the outline (xe - 1, ye - 1)-(xe + 1, ye + 1).
        for (auto [i, j] : {std::pair{8, 5}, {10, 15}, {14, 16}})
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // The middle pixel is not part of the dot's outline; it is where the line
                    // ends.
                    if (dx == 0 && dy == 0) continue;
                    ASSERT_EQ(at(r.screen, gx(i) + dx, gy(j) + dy), starbase_colour) << i << "," << j;
                }
        // (18,18) to (14,16): from the centre through the exact middle to the destination.
        for (auto [x, y] : {std::pair{gx(18), gy(18)}, {(gx(18) + gx(14)) / 2, (gy(18) + gy(16)) / 2}, {gx(14), gy(16)}})
            EXPECT_EQ(at(r.screen, x, y), starbase_colour) << x << "," << y;
        // A destination in its own cell: a line of no length and a 3 x 3 dot at the centre.
        for (auto [i, j] : {std::pair{0, 0}, {15, 2}})
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) ASSERT_EQ(at(r.screen, gx(i) + dx, gy(j) + dy), starbase_colour);
        // The slanted line leaves through the edge of its own square in the same colour, so the
        // outline must still be whole.
        expect_square(r.screen, 18, 18, starbase_colour);
    }
}

TEST_F(ShowStarbases, BothStylesDrawTheSameScreen) {
    // Compares the whole 640 x 480 screen, so a difference in any mark, line or dot between the
    // two listings would be found.
    for (int button_y : {show_starbases_y, show_destination_y}) {
        const run_result dash = show(listing_style::dash, button_y);
        const run_result box = show(listing_style::box, button_y);
        EXPECT_TRUE(expect_restored(dash.screen, box.screen, 0, 0, 639, 479)) << button_y;
    }
}

// A starbase in a sector beyond the map, under the menu bar, and a line from the map
// up past the top of the screen: the bar stays as it was, the map part is drawn.
TEST_F(ShowStarbases, MarksAndLinesBeyondTheMapKeepOffTheMenuBar) {
    // The first starbase stands at row 20 and is towed down into the map; the second stands at row
    // 3 and is towed up to row 22. Both ends of a line are thus tried beyond the map.
    const std::vector<std::string> beyond = {
        " 1    none             (5,20)         (5,3)         9    Under tow to 5,3",
        " 2    none             (10,3)         (10,22)       9    Under tow to 10,22",
    };
    const minimal_turn t = empire_turn(starbase_listing(listing_style::dash, beyond));
    const run_result map = run_headless(t.dir.path(), hand_script().close_welcome_box().text());
    for (int button_y : {show_starbases_y, show_destination_y}) {
        SCOPED_TRACE(button_y);
        const run_result r = run_headless(t.dir.path(), fleet_menu().click(200, button_y).text());
        ASSERT_TRUE(r.script_ran_out) << r.console;
        // Rows 0 to 24 are the menu bar. They must match the run without a command, even though
        // both lines lead up to them.
        EXPECT_TRUE(expect_restored(map.screen, r.screen, 0, 0, 639, 24));
        expect_square(r.screen, 10, 3, starbase_colour);
    }
    const run_result r = run_headless(t.dir.path(), fleet_menu().click(200, show_destination_y).text());
    // Both loops start at row 25, just below the bar. This one stops at gy(3) - 2, a row short of
    // the dot, whose top is at gy(3) - 1. The next stops at gy(3) - 5, a row short of the square's
    // top edge at gy(3) - 4. A break in a line is thus not hidden by a dot or a mark.
    for (int y = 25; y <= gy(3) - 2; ++y) ASSERT_EQ(at(r.screen, gx(5), y), starbase_colour) << "down from the bar, " << y;
    for (int y = 25; y <= gy(3) - 5; ++y) ASSERT_EQ(at(r.screen, gx(10), y), starbase_colour) << "up to the bar, " << y;
}

TEST_F(ShowStarbases, EmptySectionDrawsNothing) {
    const minimal_turn t = empire_turn(starbase_listing(listing_style::dash, {}));
    const run_result before = run_headless(t.dir.path(), hand_script().close_welcome_box().text());
    // The menu has been opened and closed again in this run and not in the other, so equal screens
    // also show that it put back what it had covered.
    const run_result after = run_headless(t.dir.path(), fleet_menu().click(200, show_destination_y).text());
    EXPECT_TRUE(expect_restored(before.screen, after.screen, 0, 0, 639, 479));
}

// ---------------------------------------------------------------- the review

const std::vector<std::string> review_records = {
    " 1    1st Fleet        (5,5)          (5,5)         0    Orbiting K\x94rnhold",
    " 2    none             (10,12)        (10,12)       0    In orbit",
    "M     Refit under way, to be moved to System (5,5) in year 3129",
    " 3    2nd Fleet        (5,5)          (8,5)         2    Under tow to 8,5",
    " 4    none             (5,5)          (5,5)         0    Third in the cell",
    " 5    none             (0,0)          (0,0)         0    At the corner",
};
// The record as the panel shows it: the line with its line end as a blank.
std::string shown(int k) { return review_records[k] + " "; }
const int cell_x = gx(5), cell_y = gy(5);  // the three starbases 1, 3 and 4

// The default argument is evaluated at the call, so the trace names the line of the test and not
// one in here. The frame is checked at two opposite corners of each nested border: white from
// (0,2) to (639,40), then light blue, blue and light gray, each one pixel further in. Row 20 is
// the black line between the heading and the record. An empty record_text skips the check of the
// text.
void expect_panel(const frame& f, const std::string& record_text, int next_label, button_look look,
                  std::source_location where = std::source_location::current()) {
    SCOPED_TRACE(testing::Message() << "from line " << where.line());
    for (auto [x, y, c] : {std::tuple{0, 2, WHITE}, {639, 40, WHITE}, {1, 3, LIGHTBLUE}, {638, 39, LIGHTBLUE},
                           {2, 4, BLUE}, {637, 38, BLUE}, {3, 5, LIGHTGRAY}, {636, 37, LIGHTGRAY},
                           {2, 20, BLACK}, {320, 20, BLACK}, {636, 20, BLACK}})
        EXPECT_EQ(at(f, x, y), c) << x << "," << y;
    expect_text(f, 5, 7, heading_line, BLUE, LIGHTGRAY);
    expect_button(f, 603, 5, 636, 17, 605, 7, "Next", next_label, look);
    if (!record_text.empty()) expect_text(f, 5, 25, record_text, BLACK, LIGHTGRAY);
}

// The strip under the panel as before the command, but for the prompt field, where
// the next pass asks for a sector again.
void expect_strip_restored_but_prompt(const frame& before, const frame& after) {
    // The four rectangles together cover rows 0 to 40 except x 389 to 634 and y 7 to 19, the field
    // of the prompt: the rows above it, the part left of it, the part right of it and the rows
    // below it.
    expect_restored(before, after, 0, 0, 639, 6);
    expect_restored(before, after, 0, 7, 388, 40);
    expect_restored(before, after, 635, 7, 639, 40);
    expect_restored(before, after, 389, 20, 634, 40);
}

class ReviewStarbase : public vantor_test {};

TEST_F(ReviewStarbase, StarbasesOfTheCellOneAfterTheOtherWithEitherButton) {
    // The same steps run four times, for two buttons and two listing styles, and must give the
    // same pictures each time.
    for (mouse_button button : {mouse_button::left, mouse_button::right}) {
        for (listing_style s : both_styles) {
            SCOPED_TRACE(testing::Message() << button_word(button) << ", " << style_name(s));
            const minimal_turn t = empire_turn(starbase_listing(s, review_records));
            snapshots shot;
            // The click on the map is 7 pixels right of the centre and 5 above it, outside the
            // mark itself, and still has to pick cell (5,5). The press that follows has no move
            // before it: it relies on the review having put the pointer on "Next", and the
            // "pressed" picture would not show the button down otherwise.
            const hand_script script = hand_script()
                                           .close_welcome_box(button)
                                           .snapshot(shot.file("before"))
                                           .click(200, 12, button)
                                           .click(200, review_starbase_y, button)
                                           .click(cell_x + 7, cell_y - 5, button)
                                           .hold(20)
                                           .snapshot(shot.file("first"))
                                           .press(button)  // where the review put the pointer: on "Next"
                                           .hold(20)
                                           .snapshot(shot.file("pressed"))
                                           .release()
                                           .hold(20)
                                           .snapshot(shot.file("second"))
                                           .move(300, 41)  // just below the panel
                                           .hold(20)
                                           .snapshot(shot.file("closed"))
                                           .move(300, 5)  // the top-edge strip ends the review
                                           .hold(20)
                                           .snapshot(shot.file("ended"))
                                           .click(20, 12, button);  // "Exit"
            const run_result r = run_headless(t.dir.path(), script.text());
            EXPECT_EQ(r.status, 0) << r.console;
            // "Exit" must end the program by itself; a run that is still waiting when its steps
            // are used up sets this flag.
            EXPECT_FALSE(r.script_ran_out);

            const frame first = shot["first"];
            expect_panel(first, shown(0), RED, button_look::raised);
            // The picked cell in red on the edges of its mark.
            for (const auto& m : fleet_mark_middles) EXPECT_EQ(at(first, cell_x + m[0], cell_y + m[1]), RED);
            // The red covers the middles of the edges and not the corners, so the corner still has
            // the colour of the mark.
            EXPECT_EQ(at(first, cell_x - 4, cell_y - 4), starbase_colour);
            // While the button is held down on "Next" the record stays as it was; the next one
            // appears after the release.
            expect_panel(shot["pressed"], shown(0), DARKGRAY, button_look::pressed);
            // The argument is an index into review_records, not the starbase's number. Index 1 is
            // a starbase in another cell and index 2 is the note, so the next record of cell (5,5)
            // is index 3.
            expect_panel(shot["second"], shown(3), RED, button_look::raised);  // the note was passed over

            // Below the panel: it closed at once, though starbase 4 of the cell follows.
            const frame before = shot["before"], closed = shot["closed"];
            expect_strip_restored_but_prompt(before, closed);
            expect_text(closed, 394, 10, "Select sector", RED, LIGHTGRAY);
            expect_square(closed, 5, 5, starbase_colour);  // the next pass painted over the highlight
            // Here the prompt field is compared too, because ending the review takes the prompt
            // away as well.
            EXPECT_TRUE(expect_restored(before, shot["ended"], 0, 0, 639, 40));
        }
    }
}

TEST_F(ReviewStarbase, AHeldPressAdvancesOneRecordAndTheLastClosesThePanel) {
    const minimal_turn t = empire_turn(starbase_listing(listing_style::dash, review_records));
    snapshots shot;
    // Off "Next" the record changes at the press, so the first press already leads from starbase 1
    // to starbase 3. The second leads to starbase 4, and the last click finds no more of the cell.
    const hand_script script = hand_script()
                                   .close_welcome_box()
                                   .snapshot(shot.file("before"))
                                   .click(200, 12)
                                   .click(200, review_starbase_y)
                                   .click(cell_x, cell_y)
                                   .move(300, 30)  // in the panel, off "Next"
                                   .press()
                                   .hold(500)
                                   .snapshot(shot.file("held"))
                                   .release()
                                   .hold(100)
                                   .snapshot(shot.file("released"))
                                   .press()
                                   .hold(20)
                                   .snapshot(shot.file("third"))
                                   .release()
                                   .click(300, 30)  // past the last of the cell
                                   .hold(20)
                                   .snapshot(shot.file("after"))
                                   .move(300, 0);
    const run_result r = run_headless(t.dir.path(), script.text());
    // Moving to the top edge ends the review but not the program, so here the steps are expected
    // to run out.
    EXPECT_TRUE(r.script_ran_out) << r.console;
    expect_panel(shot["held"], shown(3), RED, button_look::raised);
    // Neither the long hold nor the release may advance again: one press is worth one record.
    expect_panel(shot["released"], shown(3), RED, button_look::raised);
    expect_panel(shot["third"], shown(4), RED, button_look::raised);
    // The panel closed by itself; the next pass prompts again, with the pointer in the panel's place.
    const frame after = shot["after"];
    expect_text(after, 394, 10, "Select sector", RED, LIGHTGRAY);
    expect_strip_restored_but_prompt(shot["before"], after);
}

TEST_F(ReviewStarbase, ACellWithOneStarbaseAndTheRecordTextExactly) {
    const minimal_turn t = empire_turn(starbase_listing(listing_style::box, review_records));
    snapshots shot;
    // Cell (0,0) is a real pick here, so its zeros must not be taken for no pick.
    const run_result r = run_headless(
        t.dir.path(), fleet_menu().click(200, review_starbase_y).click(gx(0) + 3, gy(0)).hold(20).snapshot(shot.file("corner")).text());
    EXPECT_TRUE(r.script_ran_out);
    const frame corner = shot["corner"];
    // The text starts at x 5 and a character is 8 pixels wide, so it ends at 5 + 8 * its length.
    // From there to x 636 the panel must be plain light gray, or stray characters were drawn after
    // the record.
    expect_panel(corner, shown(5), RED, button_look::raised);
    // Nothing after the blank of the line end.
    for (int y = 25; y <= 37; ++y)
        for (int x = 5 + 8 * int(shown(5).size()); x <= 636; ++x) ASSERT_EQ(at(corner, x, y), LIGHTGRAY) << x << "," << y;
}

// One pass of the review, with the marks drawn as the Fleet menu draws them first.
struct review_pass : pass_result {
    bool panel_seen = false, record_seen = false;  // after some poll: the panel, a record's text on it
};

// Runs review_starbase() once without the program around it, with the geometry and the colours of
// pair 33 filled in by hand. The marks are drawn first because the click picks its cell from what
// is on the screen; with marks false there is nothing to pick. The caller gets the return value
// and what the polls saw of the panel.
review_pass pass_over(const std::string& dir, const hand_script& steps, bool marks = true) {
    color_pairs colors{};
    store_geometry(colors, geometry_of(tier));
    colors[33][0] = fleet_colour;
    colors[33][1] = starbase_colour;
    review_pass p;
    // Assigning through the base reference replaces the pass_result part alone. The two flags are
    // set by the callback while one_pass() is still running, and a result assigned to the whole
    // struct would wipe them.
    pass_result& done = p;
    done = one_pass(
        dir, steps,
        [&] {
            if (marks) show_starbases(0, colors);
            return review_starbase(colors);
        },
        [&](const pointer_model&) {
            // White at two opposite corners of the border stands for an open panel.
            if (get_pixel(0, 2) != WHITE || get_pixel(639, 40) != WHITE) return;
            p.panel_seen = true;
            // Row 30 runs through the record's text, which starts at row 25, and lies clear of the
            // black line at row 20. Once a black pixel has been seen there the flag stays set,
            // even after the panel has closed.
            for (int x = 5; x < 636; ++x) p.record_seen = p.record_seen || get_pixel(x, 30) == BLACK;
        });
    return p;
}

TEST_F(ReviewStarbase, CancelReturnsOneWithoutOpeningTheFile) {
    temp_dir empty;  // no empire.txt at all
    // The marks are left out because drawing them would need empire.txt itself. The status 0 below
    // then shows that the review did not try to open the missing file, which would have been a
    // fatal stop.
    const review_pass p = pass_over(empty.path(), hand_script().move(300, 200).hold(50).move(300, 3), false);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.run.status, 0) << p.run.console;
    EXPECT_FALSE(p.run.script_ran_out);
    EXPECT_TRUE(p.pointer_shown);
    EXPECT_FALSE(p.panel_seen);
}

TEST_F(ReviewStarbase, NothingToShowReturnsZeroWithThePointerShown) {
    // The first listing opens at a record line with no rule before it; the second has no title to
    // find. The replacement title has the same 13 characters, so nothing else in that listing
    // moves.
    const std::string unruled = listing_rule(listing_style::dash) + "* STARBASES *" + crlf +
                                "(5,5) (5,5)  a section without its heading" + crlf + listing_rule(listing_style::dash);
    std::string untitled = starbase_listing(listing_style::dash, review_records);
    untitled.replace(untitled.find("* STARBASES *"), 13, "* STARBASE  *");
    for (const std::string& empire : {unruled, untitled}) {
        const minimal_turn t = empire_turn(empire);
        const review_pass p = pass_over(t.dir.path(), hand_script().click(cell_x, cell_y));
        // 0 tells this case from a cancelled pass and from one that showed its panel, which both
        // return 1.
        EXPECT_EQ(p.result, 0);
        EXPECT_FALSE(p.run.script_ran_out) << p.run.console;
        EXPECT_TRUE(p.pointer_shown);
        EXPECT_FALSE(p.panel_seen);
        for (int x = 0; x < screen_width; ++x) ASSERT_EQ(at(p.run.screen, x, 2), BLACK) << x;  // nothing drawn there
    }
}

TEST_F(ReviewStarbase, NothingPickedMatchesNoRecordNotEvenOfCellZero) {
    // These records include a starbase at (0,0). If no pick were represented by zeros, that record
    // would match and its text would be seen.
    const minimal_turn t = empire_turn(starbase_listing(listing_style::dash, review_records));
    // No marks on the screen: the click chooses nothing, and the panel closes as soon as
    // the section has been read, without waiting on the record of cell (0,0).
    const review_pass p = pass_over(t.dir.path(), hand_script().click(gx(0), gy(0)), false);
    EXPECT_EQ(p.result, 1);
    EXPECT_FALSE(p.run.script_ran_out);
    EXPECT_TRUE(p.panel_seen);
    EXPECT_FALSE(p.record_seen);
    EXPECT_TRUE(p.pointer_shown);
}

TEST_F(ReviewStarbase, PanelPassEndsWithThePointerShownAndTheStripPutBack) {
    const minimal_turn t = empire_turn(starbase_listing(listing_style::dash, review_records));
    // (320,200) is below the panel's last row, 40, so the move closes it and ends the pass. The
    // cell picked is (10,12), where starbase 2 stands alone.
    const review_pass p = pass_over(t.dir.path(), hand_script().click(gx(10), gy(12)).hold(30).move(320, 200));
    EXPECT_EQ(p.result, 1);
    EXPECT_TRUE(p.record_seen);
    EXPECT_TRUE(p.pointer_shown);
    // Black as it was, but for the prompt field the pick drew.
    for (int y = 0; y <= 40; ++y)
        for (int x = 0; x < screen_width; ++x) {
            // The same field that expect_strip_restored_but_prompt() leaves out.
            if (x >= 389 && x <= 634 && y >= 7 && y <= 19) continue;
            ASSERT_EQ(at(p.run.screen, x, y), BLACK) << x << "," << y;
        }
}

TEST_F(ReviewStarbase, NoMemoryForThePanelIsTheFatalStop) {
    const minimal_turn t = empire_turn(starbase_listing(listing_style::dash, review_records));
    // run_scripted() is given no directory, so the test itself changes to the one where empire.txt
    // is.
    in_directory here(t.dir.path());
    color_pairs colors{};
    store_geometry(colors, geometry_of(tier));
    colors[33][1] = starbase_colour;
    const run_result r = run_scripted(hand_script().click(cell_x, cell_y).hold(1000).text(), [&] {
        show_starbases(0, colors);
        // Set after the marks have been drawn, so that the failure falls on an allocation of the
        // review and not on one made for the marks.
        fail_allocation(1);
        review_starbase(colors);
    });
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.console.find("Error in fleet on line "), std::string::npos) << r.console;
}

// empire.txt taken away after start-up: each command's fatal stop, and a line on stderr.
TEST_F(ReviewStarbase, EmpireListingGoneAfterStartUp) {
    for (int button_y : {show_starbases_y, review_starbase_y, show_destination_y}) {
        SCOPED_TRACE(button_y);
        const minimal_turn t = empire_turn(starbase_listing(listing_style::dash, review_records));
        std::ostringstream warnings;
        set_warning_stream(&warnings);
        in_directory here(t.dir.path());
        // Start-up still needs empire.txt, so it cannot be missing from the beginning. The
        // callback removes it when the pointer is on the Fleet menu's title, which is before the
        // click on the command. Further polls at that place do no harm, since removing a file that
        // is gone just returns false.
        const run_result r = run_scripted(fleet_menu().click(200, button_y).hold(1000).text(), vantor_main, 64,
                                          [&](const pointer_model& pointer) {
                                              if (pointer.x() == 200 && pointer.y() == 12) fs::remove("empire.txt");
                                          });
        set_warning_stream(nullptr);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.console.find("Error in fleet on line "), std::string::npos) << r.console;
        // The whole text is compared, so the line must be there exactly once and nothing else may
        // be warned of.
        EXPECT_EQ(warnings.str(), "vantor: empire.txt cannot be opened to read the starbases\n");
    }
}

// ---------------------------------------------------------------- --export starbases

TEST(ExportStarbases, DemoAndDemoBoxGiveTheSameRecords) {
    const binary_run dash = run_binary("--dir '" + source_path("examples/demo") + "' --export starbases");
    const binary_run box = run_binary("--dir '" + source_path("examples/demo-box") + "' --export starbases");
    EXPECT_EQ(dash.status, 0) << dash.err;
    EXPECT_EQ(box.status, 0) << box.err;
    EXPECT_EQ(dash.out,
              "x,y,xend,yend,text\n"
              "14,9,14,9,\" 1    1st Fleet        (14,9)         (14,9)        0    Orbiting Vexhold\"\n"
              "18,12,18,12,\" 2    23rd Fleet       (18,12)        (18,12)       0    Orbiting Harth Anvil\"\n"
              "12,17,13,19,\" 3    none             (12,17)        (13,19)       2    Under tow to 13,19\"\n");
    // The listing style must leave no trace in the export.
    EXPECT_EQ(box.out, dash.out);
}

TEST(ExportStarbases, WithoutEmpireListingTheFatalStopOfTheCommand) {
    temp_dir dir;
    dir.copy_from("tests/fixtures/minimal");
    fs::remove(dir.file("empire.txt"));
    const binary_run r = run_binary("--export starbases", dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");  // the table alone goes to stdout; the stop's text is an error
    EXPECT_EQ(r.err.rfind("vantor: empire.txt cannot be opened to read the starbases\nError in fleet on line 82\n\n", 0), 0u)
        << r.err;
    EXPECT_NE(r.err.find("Empire.txt - Detailed empire listing"), std::string::npos);
}

// ---------------------------------------------------------------- the samples

// What examples/README.md says of the samples' starbases.
TEST(StarbaseSamples, CountsCellsTowsAndNotes) {
    // cells counts the different places where starbases stand and most_in_a_cell the fullest of
    // them. towed counts those whose destination is another place, and notes the 'M' lines among
    // the records.
    struct sample_starbases {
        const char* dir;
        int starbases, cells, most_in_a_cell, towed, notes;
    };
    for (const sample_starbases& s : {sample_starbases{"examples/demo", 3, 3, 1, 1, 1},
                                      sample_starbases{"examples/demo-box", 3, 3, 1, 1, 1},
                                      sample_starbases{"examples/large", 64, 38, 5, 15, 23}}) {
        SCOPED_TRACE(s.dir);
        const std::string bytes = read_file(source_path(std::string(s.dir) + "/empire.txt"));
        const walk w = walk_section(bytes);
        EXPECT_TRUE(w.ruled);
        std::map<std::pair<int, int>, int> per_cell;
        int towed = 0;
        for (const record& r : w.records) {
            ++per_cell[{r.x, r.y}];
            EXPECT_TRUE(r.has_destination);
            // Adds 1 when either coordinate differs: (12,17) to (13,19) counts as towed, (14,9) to
            // (14,9) does not.
            towed += r.xend != r.x || r.yend != r.y;
        }
        int most = 0;
        for (const auto& [cell, n] : per_cell) most = std::max(most, n);
        EXPECT_EQ(int(w.records.size()), s.starbases);
        EXPECT_EQ(int(per_cell.size()), s.cells);
        EXPECT_EQ(most, s.most_in_a_cell);
        EXPECT_EQ(towed, s.towed);
        // The notes: 'M' lines between the heading's rule and the closing one.
        const std::size_t title = bytes.find("* STARBASES *");
        const std::size_t banner = bytes.find(starbases_banner);
        // The notes never reach the records, so they are counted from the raw bytes. The text
        // starts at the dash title if there is one and otherwise at the banner, so lines of
        // earlier sections are not counted.
        std::istringstream lines(bytes.substr(title != std::string::npos ? title : banner));
        std::string line;
        int rules = 0, notes = 0;
        // The first rule is the one under the heading and the second closes the section, so notes
        // count while rules is 1. A rule is told by its first byte, '-' or 0xC4 for the two
        // styles. An empty line is harmless, because line[0] of an empty string is NUL.
        while (rules < 2 && std::getline(lines, line)) {
            if (line[0] == '-' || line[0] == '\xC4') ++rules;
            else if (rules == 1 && line[0] == 'M') ++notes;
        }
        EXPECT_EQ(notes, s.notes);
    }
}

}  // namespace
}  // namespace vantor::test
