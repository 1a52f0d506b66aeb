// "Empire profile" and "Other empires": the two readers on bytes in both listing styles,
// and whole runs through the General menu: the profile box and its lines, a long profile
// on pages, the list's lines in their status colours beside each empire's large marker,
// its frame, parenthesized lines, empire numbers without a colour pair, the map painted
// again after the click with either button, the legend form under the colour editor's
// viewport, a missing empire.txt, and --export empires.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/empire_tables.h"
#include "data/turn_file.h"
#include "general/empire_profile.h"
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "program/vantor.h"
#include "map/marks.h"
#include "support/empire_listing.h"
#include "support/file_bytes.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/pixels.h"
#include "support/test_support.h"
#include "support/turn_fixture.h"

namespace vantor::test {
namespace {

// ---------------------------------------------------------------- listings

// The top row of the YOUR PROFILE banner in block letters (52 bytes).
const std::string profile_banner =
    "\xDB\x20\x20\xDB\x20\xDB\xDF\xDF\xDB\x20\xDB\x20\x20\xDB\x20\xDB\xDF\xDF\xDB\x20\x20\x20\x20\x20\xDB\xDF\xDF\xDB"
    "\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\x20\xDB\x20\xDB\x20\x20\x20\xDB\xDF\xDF";
// The line that starts the table of other empires. Text after it on the same line does no harm,
// but a line that stops before "is Parenthesized." is not taken for it, as the tests of missing
// tables show. It is also the first of the table's four header lines.
const std::string note = "NOTE: Previous Year's Information is Parenthesized.";

// Most listings here are built in both styles and must read the same, so a reader that handles
// only one of them fails.
constexpr listing_style both_styles[] = {listing_style::dash, listing_style::box};
const char* style_name(listing_style s) { return s == listing_style::dash ? "dash" : "box"; }

// The line that ends a profile or a table. The readers go by its beginning: elsewhere in these
// tests a single such character on a line is enough.
std::string rule(listing_style s) { return s == listing_style::dash ? "-----" + crlf : "\xC4\xC4\xC4\xC4" + crlf; }

// Ends each line with CR LF, the last one too. Cases that need a file cut off in the middle of a
// line add that piece themselves.
std::string lines_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + crlf;
    return text;
}

// The file's own first line, which tells the style, then the profile heading, the eight
// lines before the profile, the profile lines, a rule line and a FLEETS section.
std::string profile_listing(listing_style s, const std::vector<std::string>& lines) {
    const std::string style_line = s == listing_style::dash ? "*******" + crlf : "\xDB\xDF\xDF\xDB header" + crlf;
    // The dash style has a heading of one line and the box style one of two, and the reader counts
    // from the first of them.
    const std::string heading = s == listing_style::dash ? "* YOUR PROFILE *" + crlf
                                                         : profile_banner + crlf + "\xDB\xDC\xDC\xDB" + crlf;
    std::string before;
    // The second banner line of the box style counts as one of the eight lines skipped, so only
    // seven more are needed there. In both styles the first profile line is then the ninth after
    // the title line.
    for (int n = 0; n < (s == listing_style::dash ? 8 : 7); ++n) before += "dropped " + std::to_string(n) + crlf;
    // The section after the rule line is there to be ignored: a reader that ran past the rule
    // would return its lines as profile lines.
    return style_line + heading + before + lines_of(lines) + rule(s) + section_banner(s, "FLEETS") + rule(s) +
           fleet_entry_text({}) + rule(s);
}

std::vector<std::string> numbered(const std::string& word, int n) {
    std::vector<std::string> lines;
    for (int k = 1; k <= n; ++k) lines.push_back(word + " line " + std::to_string(k) + " .......... " + std::to_string(k * 7));
    return lines;
}

// What one line of the table says. The number is only text in the line: the reader numbers the
// lines by their position, so the two can differ.
struct empire_row {
    int number;
    char status;
    bool parenthesized = false;
};

// An empire line: its number and name, '(' or a blank in column 24, figures, and the
// status letter in column 72.
std::string empire_text(const empire_row& r) {
    std::string line = "  " + std::to_string(r.number) + "  Empire " + std::to_string(r.number);
    // Columns count from 0. Filling up to length 24 puts the next character in column 24, and the
    // fill to 72 below does the same for the status letter.
    line.resize(24, ' ');
    line += r.parenthesized ? "( 19)" : " 21  ";
    line.resize(40, ' ');
    line += "1688   31   3109";
    line.resize(72, ' ');
    return line + r.status;
}

// These three follow the note, so the empires start at the fifth line of the table. The line of
// "=" signs is part of the header and does not end the table.
const std::vector<std::string> table_header = {"Status:  E = at war   N = neutral   D = destroyed",
                                               "  #  Empire Name                 Planets", "  =  ==================="};

// The last line stands after the rule and must not turn up among the empires.
std::string empires_listing(listing_style s, const std::vector<empire_row>& rows) {
    std::string text = section_banner(s, "OTHER EMPIRES") + rule(s) + note + crlf + lines_of(table_header);
    for (const empire_row& r : rows) text += empire_text(r) + crlf;
    return text + rule(s) + "after the table" + crlf;
}

// ---------------------------------------------------------------- the readers

TEST(ProfileReader, TheNinthLineAfterTheHeadingUpToTheRuleLineInBothStyles) {
    const std::vector<std::string> lines = numbered("Profile", 5);
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        turn_file f = file_of(profile_listing(s, lines));
        EXPECT_EQ(read_profile(f), lines);
    }
}

// The bytes of a whole empire.txt and the profile lines that must come out of it; an empty list
// means that no profile was found or that none of its lines were reached.
struct profile_case {
    const char* name;
    std::string bytes;
    std::vector<std::string> profile;
};
// GoogleTest finds this by the argument's type and prints the case's name in its messages. Without
// it the raw bytes of the object would be printed.
void PrintTo(const profile_case& c, std::ostream* out) { *out << c.name; }
class ProfileFinding : public testing::TestWithParam<profile_case> {};

TEST_P(ProfileFinding, ReadsWhatTheListingHolds) {
    turn_file f = file_of(GetParam().bytes);
    EXPECT_EQ(read_profile(f), GetParam().profile);
}

// Filler for the eight lines between the title and the profile.
const std::string eight = lines_of({"1", "2", "3", "4", "5", "6", "7", "8"});

// The first line only tells the style, so a title standing there is not found, but a second one
// further down is. That line also decides which form of title counts: the block-letter banner is
// passed over in a dash listing. The first profile line is taken without a test for a rule, and
// later ones end the profile if they are rules. A line of 100 characters comes back as 80 and 20,
// and a last line without a line end is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileFinding,
    testing::Values(
        profile_case{"TitleIsTheStyleLine", "* YOUR PROFILE *\r\n" + eight + "no\r\n-\r\n", {}},
        profile_case{"TitleIsTheStyleLineThenAnother",
                     "* YOUR PROFILE *\r\n" + eight + "* YOUR PROFILE *\r\n" + eight + "yes\r\n-\r\n", {"yes"}},
        profile_case{"CutShortBeforeTheFirstLine", "*\r\n* YOUR PROFILE *\r\n1\r\n2\r\n", {}},
        profile_case{"CutShortInTheProfile", "*\r\n* YOUR PROFILE *\r\n" + eight + "a\r\nb", {"a", "b"}},
        profile_case{"NoTitle", "*\r\n* YOUR FLEETS *\r\n" + eight + "a\r\n", {}},
        profile_case{"NoStyleLine", "YOUR PROFILE\r\n" + eight + "a\r\n", {}},
        profile_case{"BannerInADashListing", "*\r\n" + profile_banner + "\r\n" + eight + "a\r\n", {}},
        profile_case{"FirstLineIsShownEvenIfARule", "*\r\n* YOUR PROFILE *\r\n" + eight + "---\r\nb\r\n-\r\n", {"---", "b"}},
        profile_case{"BoxRuleEndsIt", "\xDB\r\n" + profile_banner + " x\r\n" + eight + "a\r\n\xC4\r\nb\r\n", {"a"}},
        profile_case{"LongLineTakenAsTwo", "*\r\n* YOUR PROFILE *\r\n" + eight + std::string(100, 'x') + "\r\n-\r\n",
                     {std::string(80, 'x'), std::string(20, 'x')}},
        profile_case{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OtherEmpiresReader, NumbersStatusAndParenthesesInBothStyles) {
    // The number 1 appears twice, once in parentheses, so from the third row on the number in the
    // text is one behind the number the reader gives.
    const std::vector<empire_row> rows = {{1, 'E'}, {1, 'E', true}, {2, 'D'}, {3, 'N'}, {4, ' '}, {5, 'T'}};
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        turn_file f = file_of(empires_listing(s, rows));
        const other_empires_table t = read_other_empires(f);
        EXPECT_TRUE(t.found);
        EXPECT_EQ(t.header, (std::vector<std::string>{note, table_header[0], table_header[1], table_header[2]}));
        // The loop below indexes both lists together, so it may run only when they are equally
        // long.
        ASSERT_EQ(t.lines.size(), rows.size());
        for (std::size_t n = 0; n < rows.size(); ++n) {
            EXPECT_EQ(t.lines[n].number, int(n) + 1);  // a parenthesized line takes a number too
            EXPECT_EQ(t.lines[n].status, rows[n].status);
            EXPECT_EQ(t.lines[n].parenthesized, rows[n].parenthesized);
            EXPECT_EQ(t.lines[n].text, empire_text(rows[n]));
        }
    }
}

TEST(OtherEmpiresReader, MissingOrCutShortTables) {
    // The note stops before its last words, so there is no table, even though a line like an
    // empire's follows.
    turn_file none = file_of("NOTE: Previous Year's Information\r\n  1 x\r\n");
    EXPECT_FALSE(read_other_empires(none).found);

    // The table counts as found as soon as the note is read; the header keeps the lines that were
    // there before the file ended.
    turn_file header_cut = file_of(note + crlf + "Status" + crlf);
    const other_empires_table h = read_other_empires(header_cut);
    EXPECT_TRUE(h.found);
    EXPECT_EQ(h.header, (std::vector<std::string>{note, "Status"}));
    EXPECT_TRUE(h.lines.empty());

    // The last line has no line end and is only six characters long. It is still a line of the
    // table, and the columns it does not reach count as blank.
    turn_file rows_cut = file_of(note + " and more" + crlf + lines_of(table_header) + empire_text({1, 'E'}) + crlf + "  2 Sh");
    const other_empires_table r = read_other_empires(rows_cut);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[1].text, "  2 Sh");
    EXPECT_EQ(r.lines[1].status, ' ');  // no column 72: a blank
    EXPECT_FALSE(r.lines[1].parenthesized);

    // A rule right after the header closes the table, so the empire line behind it is not read.
    turn_file empty_table = file_of(note + crlf + lines_of(table_header) + "----" + crlf + empire_text({1, 'E'}) + crlf);
    EXPECT_TRUE(read_other_empires(empty_table).lines.empty());
}

TEST(OtherEmpiresReader, StatusColours) {
    // Only the capitals E and D and the blank have colours of their own. Any other character tried
    // here, the small e and the null character included, gives blue like N.
    const std::pair<char, int> cases[] = {{'E', RED}, {'D', BLACK}, {'N', BLUE}, {' ', WHITE}, {'A', BLUE}, {'T', BLUE},
                                          {'e', BLUE}, {'\0', BLUE}};
    for (auto [status, colour] : cases) EXPECT_EQ(status_color(status), colour) << int(status);
}

TEST(OtherEmpiresReader, CsvQuotesTheFields) {
    // The quoted name ends at column 11, and twelve blanks more put the parenthesis in column 24,
    // so the line counts as parenthesized. It ends long before column 72, hence the blank status.
    // Quotes inside the text are doubled in the output.
    const std::string listing = note + crlf + lines_of(table_header) + "  1 \"Quoted\"" + std::string(12, ' ') + "(" +
                                crlf + empire_text({2, 'N'}) + crlf + "-" + crlf;
    EXPECT_EQ(csv_export(empire_file, listing, export_table::empires), "number,status,parenthesized,text\n"
                         "1,\" \",1,\"  1 \"\"Quoted\"\"            (\"\n"
                         "2,\"N\",0,\"" + empire_text({2, 'N'}) + "\"\n");
}

// ---------------------------------------------------------------- whole runs

// Empire k's two colours in the test's colors.cfg: never light grey, never 0.
int first_colour(int k) { return 1 + (k * 3) % 15 == LIGHTGRAY ? 14 : 1 + (k * 3) % 15; }
// For k = 1, 2, 3 this gives 8, 13, 3 and then repeats. The sum is worked out before the
// comparison, so the test is on the finished colour. Light grey must stay out because the list is
// filled with it, and a marker edge in that colour could not be told from the background.
int second_colour(int k) { return 1 + (k * 5 + 2) % 15 == LIGHTGRAY ? 13 : 1 + (k * 5 + 2) % 15; }

// The minimal turn with this empire.txt and the empire colours above.
void write_turn(const temp_dir& t, const std::string& empire_txt) {
    t.copy_from("tests/fixtures/minimal");
    t.write("empire.txt", empire_txt);
    // The fixture's table has to be read before it is overwritten at the end of this function.
    std::istringstream old(t.read("colors.cfg"));
    std::string cfg, line;
    for (int k = 1; k <= 25; ++k) cfg += std::to_string(first_colour(k)) + " " + std::to_string(second_colour(k)) + "\r\n";
    // The first 25 lines make way for the new pairs and the others are kept. getline leaves a CR
    // at the end of the line if there is one, so only the LF has to be put back.
    for (int n = 0; std::getline(old, line); ++n)
        if (n >= 25) cfg += line + "\n";
    t.write("colors.cfg", cfg);
}

constexpr int profile_item_y = 70, empires_item_y = 84;

// Opens the menu with a click at (80,12), picks the item and moves the pointer to (320,400). The
// script ends there with the view still open. Tests that go on add their clicks behind it.
hand_script open_command(int item_y) {
    hand_script s;
    s.close_welcome_box().click(80, 12).click(80, item_y).move(320, 400);
    return s;
}

// The map before any view is opened, which the tests compare with the screen after closing one.
frame start_screen(const std::string& dir) { return run_headless(dir, hand_script().close_welcome_box().text()).screen; }

// Three frames, one inside the other, and then two opposite corners of the grey interior, which
// runs from (14,43) to (629,291).
void expect_profile_box(const frame& f) {
    expect_outline(f, 11, 40, 632, 294, WHITE);
    expect_outline(f, 12, 41, 631, 293, BLUE);
    expect_outline(f, 13, 42, 630, 292, LIGHTBLUE);
    EXPECT_EQ(at(f, 14, 43), LIGHTGRAY);
    EXPECT_EQ(at(f, 629, 291), LIGHTGRAY);
}

TEST_F(vantor_test, ProfileBoxShowsTheProfileLinesInBlackInBothStyles) {
    const std::vector<std::string> lines = numbered("Profile", 6);
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        temp_dir t;
        write_turn(t, profile_listing(s, lines));
        const run_result r = run_headless(t.path(), open_command(profile_item_y).text());
        EXPECT_TRUE(r.script_ran_out);  // still waiting for the click
        expect_profile_box(r.screen);
        for (std::size_t i = 0; i < lines.size(); ++i) expect_text(r.screen, 24, 50 + 12 * int(i), lines[i], BLACK, LIGHTGRAY);
        for (int x = 24; x < 600; ++x) EXPECT_EQ(at(r.screen, x, 50 + 12 * 6), LIGHTGRAY);  // the rule line is not drawn
    }
}

TEST_F(vantor_test, AClickWithEitherButtonClosesTheProfileAndThenTheListAndTheMapIsBack) {
    temp_dir t;
    write_turn(t, profile_listing(listing_style::dash, numbered("P", 3)) + empires_listing(listing_style::dash, {{1, 'E'}}));
    // Taken once for all four runs, since each of them must come back to this same picture.
    const frame map = start_screen(t.path());
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        for (int item : {profile_item_y, empires_item_y}) {
            // The move after the click gives the program something to handle once the view is
            // closed. That the script still runs out shows that the program went on and did not
            // end with the click.
            const run_result r = run_headless(t.path(), open_command(item).click(320, 400, b).move(320, 420).text());
            EXPECT_TRUE(r.script_ran_out);
            expect_restored(map, r.screen, 0, 25, 639, 479);
        }
    }
}

TEST_F(vantor_test, ALongProfileGoesOnANextPageAtTheNextClick) {
    const std::vector<std::string> lines = numbered("Long", 27);
    temp_dir t;
    write_turn(t, profile_listing(listing_style::box, lines));
    const run_result first = run_headless(t.path(), open_command(profile_item_y).text());
    // Lines are 12 rows apart from y 50, so the twentieth is at 278. The next would start at 290,
    // and its eight rows would go past 291, the last row of the interior.
    for (int i = 0; i < 20; ++i) expect_text(first.screen, 24, 50 + 12 * i, lines[i], BLACK, LIGHTGRAY);
    expect_profile_box(first.screen);  // line 21 would have run over the bottom of the box

    // The first click turns the page and does not close the box.
    const run_result second = run_headless(t.path(), open_command(profile_item_y).click(320, 400).move(300, 400).text());
    expect_profile_box(second.screen);
    for (int i = 0; i < 7; ++i) expect_text(second.screen, 24, 50 + 12 * i, lines[20 + i], BLACK, LIGHTGRAY);
    for (int y = 50 + 12 * 7; y <= 291; ++y) EXPECT_EQ(at(second.screen, 30, y), LIGHTGRAY) << y;

    const frame map = start_screen(t.path());
    // Two pages take two clicks: one to turn the page and one to close the box.
    const run_result closed =
        run_headless(t.path(), open_command(profile_item_y).click(320, 400).click(300, 400).move(300, 420).text());
    expect_restored(map, closed.screen, 0, 25, 639, 479);
}

// The edge case of the paging: the last line ends exactly the first page, and no empty second page
// may follow, which would need another click.
TEST_F(vantor_test, AProfileOfExactly20LinesFitsAndOneClickClosesIt) {
    const std::vector<std::string> lines = numbered("Full", 20);
    temp_dir t;
    write_turn(t, profile_listing(listing_style::dash, lines));
    const run_result open = run_headless(t.path(), open_command(profile_item_y).text());
    expect_text(open.screen, 24, 50 + 12 * 19, lines[19], BLACK, LIGHTGRAY);
    const frame map = start_screen(t.path());
    const run_result closed = run_headless(t.path(), open_command(profile_item_y).click(320, 400).move(300, 420).text());
    expect_restored(map, closed.screen, 0, 25, 639, 479);
}

// The large marker of (x, y) as drawn: black square of radius 5, then for each radius
// 4 to 1 the top and right edges in the first colour and the bottom and left edges in
// the second, which is drawn last; a black centre.
void expect_large_marker(const frame& f, int x, int y, int first, int second) {
    expect_outline(f, x - 5, y - 5, x + 5, y + 5, BLACK);
    for (int r = 4; r >= 1; --r) {
        for (int d = -r; d <= r; ++d) {
            EXPECT_EQ(at(f, x + d, y + r), second) << "bottom r" << r << " d" << d;
            EXPECT_EQ(at(f, x - r, y + d), second) << "left r" << r << " d" << d;
            // The top left corner belongs to the left edge, which is drawn later in the second
            // colour, so the top edge is checked without it.
            if (d > -r) {
                EXPECT_EQ(at(f, x + d, y - r), first) << "top r" << r << " d" << d;
            }
            // The bottom right corner likewise belongs to the bottom edge. Of the four corners
            // only the top right one keeps the first colour.
            if (d < r) {
                EXPECT_EQ(at(f, x + r, y + d), first) << "right r" << r << " d" << d;
            }
        }
    }
    EXPECT_EQ(at(f, x, y), BLACK);
}

// The line's text left and right of the marker column (x 213 to 236 is left out).
void expect_empire_line(const frame& f, int y, const std::string& text, int colour) {
    // Characters are 8 pixels wide from x 5, so 26 of them end at x 212. The rest starts with
    // character 29 at x 237, and the three between share their place with the marker.
    expect_text(f, 5, y, text.substr(0, 26), colour, LIGHTGRAY);
    expect_text(f, 5 + 8 * 29, y, text.substr(29), colour, LIGHTGRAY);
}

TEST_F(vantor_test, TheListColoursEachLineByItsStatusLetterBesideItsEmpireMarkerInBothStyles) {
    // The numbers run from 1 without a gap and no line is parenthesized, so here the place of a
    // line, its number and its marker's colours all agree.
    const std::vector<empire_row> rows = {{1, 'E'}, {2, 'D'}, {3, 'N'}, {4, ' '}, {5, 'A'}};
    const int colours[] = {RED, BLACK, BLUE, WHITE, BLUE};
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        temp_dir t;
        write_turn(t, profile_listing(s, numbered("P", 2)) + empires_listing(s, rows));
        const run_result r = run_headless(t.path(), open_command(empires_item_y).text());
        EXPECT_TRUE(r.script_ran_out);
        expect_text(r.screen, 5, 50, note, BLACK, LIGHTGRAY);
        // The note takes the first place at y 50, so the three other header lines follow at 62, 74
        // and 86.
        for (int i = 1; i < 4; ++i) expect_text(r.screen, 5, 50 + 12 * i, table_header[i - 1], BLACK, LIGHTGRAY);
        for (int n = 0; n < 5; ++n) {
            // The four header lines come first, so the first empire is at y 98. Its marker is
            // centred three rows below the top of the text, at 101.
            const int y = 50 + 12 * (4 + n);
            expect_empire_line(r.screen, y, empire_text(rows[n]), colours[n]);
            expect_large_marker(r.screen, 225, y + 3, first_colour(n + 1), second_colour(n + 1));
        }
        // n = 5 drawn lines: the outer frame at y 99 + 12 n.
        expect_outline(r.screen, 0, 45, 639, 99 + 12 * 5, WHITE);
        // The two inner frames have their colours the other way round from the profile box: light
        // blue outside blue.
        expect_outline(r.screen, 1, 46, 638, 98 + 12 * 5, LIGHTBLUE);
        expect_outline(r.screen, 2, 47, 637, 97 + 12 * 5, BLUE);
        EXPECT_EQ(at(r.screen, 3, 96 + 12 * 5), LIGHTGRAY);
    }
}

TEST_F(vantor_test, AParenthesizedLineIsNotDrawnAndLeavesTheMarkerAboveAlone) {
    temp_dir t;
    // The parenthesized lines take the numbers 2 and 4 without being drawn, so the lines left have
    // the numbers 1 and 3.
    write_turn(t, empires_listing(listing_style::dash, {{1, 'E'}, {1, 'E', true}, {2, 'N'}, {3, 'D', true}}));
    const run_result r = run_headless(t.path(), open_command(empires_item_y).text());
    expect_empire_line(r.screen, 98, empire_text({1, 'E'}), RED);
    expect_large_marker(r.screen, 225, 101, first_colour(1), second_colour(1));
    // The line after the parenthesized one keeps its own number, 3.
    expect_empire_line(r.screen, 110, empire_text({2, 'N'}), BLUE);
    expect_large_marker(r.screen, 225, 113, first_colour(3), second_colour(3));
    // The height counts the two lines drawn, not the four read, and the drawn lines follow each
    // other without a gap.
    expect_outline(r.screen, 0, 45, 639, 99 + 12 * 2, WHITE);
}

TEST_F(vantor_test, EmpiresAbove25HaveAPlainDarkGreyMarker) {
    std::vector<empire_row> rows;
    // The last empire with a colour pair is 25. The two after it test the first numbers beyond the
    // pairs, which must not be used to index them.
    for (int k = 1; k <= 27; ++k) rows.push_back({k, 'N'});
    temp_dir t;
    write_turn(t, empires_listing(listing_style::box, rows));
    const run_result r = run_headless(t.path(), open_command(empires_item_y).text());
    expect_large_marker(r.screen, 225, 53 + 12 * 28, first_colour(25), second_colour(25));
    expect_large_marker(r.screen, 225, 53 + 12 * 29, DARKGRAY, DARKGRAY);
    expect_large_marker(r.screen, 225, 53 + 12 * 30, DARKGRAY, DARKGRAY);
    expect_outline(r.screen, 0, 45, 639, 99 + 12 * 27, WHITE);
}

// 60 lines reach far below the screen: what falls outside is clipped, and the click
// still closes the list.
TEST_F(vantor_test, AListLongerThanTheScreenIsCutAtItsBottomAndStillCloses) {
    std::vector<empire_row> rows;
    for (int k = 1; k <= 60; ++k) rows.push_back({k, 'E'});
    temp_dir t;
    write_turn(t, empires_listing(listing_style::dash, rows));
    const run_result open = run_headless(t.path(), open_command(empires_item_y).text());
    EXPECT_TRUE(open.script_ran_out);
    // The thirtieth empire is at y 446 and still fits on the screen. The frame for 60 lines would
    // have its bottom edge at 819, far outside it.
    expect_empire_line(open.screen, 50 + 12 * 33, empire_text(rows[29]), RED);
    EXPECT_EQ(at(open.screen, 0, 479), WHITE);  // the frame's side runs on off the screen
    const frame map = start_screen(t.path());
    const run_result closed = run_headless(t.path(), open_command(empires_item_y).click(320, 400).move(300, 420).text());
    expect_restored(map, closed.screen, 0, 25, 639, 479);
}

// Without the note there is no table, but this is not an error: the view opens with a frame for
// zero lines, its bottom at 99, and waits for its click as usual.
TEST_F(vantor_test, NoNoteLineGivesAnEmptyFramedList) {
    temp_dir t;
    write_turn(t, profile_listing(listing_style::dash, numbered("P", 2)));
    const run_result r = run_headless(t.path(), open_command(empires_item_y).text());
    EXPECT_TRUE(r.script_ran_out);
    expect_outline(r.screen, 0, 45, 639, 99, WHITE);
    for (int y = 48; y <= 95; ++y) EXPECT_EQ(at(r.screen, 100, y), LIGHTGRAY);
}

TEST_F(vantor_test, TheLegendFormDrawsOnlyInTheEditorsStripWithoutTheNoteAndReturnsAtOnce) {
    temp_dir t;
    write_turn(t, empires_listing(listing_style::dash, {{1, 'E'}, {2, ' '}, {3, 'N', true}, {4, 'D'}}));
    color_pairs colors{};
    // Empire k has its pair at index k - 1.
    for (int k = 1; k <= 25; ++k) colors[k - 1][0] = short(first_colour(k)), colors[k - 1][1] = short(second_colour(k));
    bool returned = false;
    run_result r;
    {
        in_directory here(t.path());
        // The script holds a move and no click. If this form waited for a click like the one in
        // the menu, the call would not get as far as setting the flag.
        r = run_scripted(hand_script().move(100, 300).text(), [&] {
            // Green is used by nothing in the strip, so a pixel drawn outside the viewport cannot
            // hide.
            set_fill_style(SOLID_FILL, GREEN);
            bar(0, 0, 639, 479);
            set_viewport(0, 0, 238, 479, true);
            other_empires(colors, 0);
            returned = true;
        });
    }
    EXPECT_TRUE(returned);
    EXPECT_EQ(r.status, 0);
    // ASSERT stops at the first wrong pixel; EXPECT could report thousands of them.
    for (int y = 0; y < 480; ++y)
        for (int x = 239; x < 640; ++x) ASSERT_EQ(at(r.screen, x, y), GREEN) << x << "," << y;
    for (int x = 4; x < 234; ++x)
        for (int y = 50; y < 58; ++y) ASSERT_EQ(at(r.screen, x, y), LIGHTGRAY) << x << "," << y;  // no note line
    // 28 characters end at x 228. One more would reach into the frame, whose innermost line is at
    // x 234.
    for (int i = 1; i < 4; ++i) expect_text(r.screen, 5, 50 + 12 * i, table_header[i - 1].substr(0, 28), BLACK, LIGHTGRAY);
    expect_text(r.screen, 5, 98, empire_text({1, 'E'}).substr(0, 26), RED, LIGHTGRAY);
    expect_text(r.screen, 5, 110, empire_text({2, ' '}).substr(0, 26), WHITE, LIGHTGRAY);
    expect_text(r.screen, 5, 122, empire_text({4, 'D'}).substr(0, 26), BLACK, LIGHTGRAY);
    expect_large_marker(r.screen, 225, 101, first_colour(1), second_colour(1));
    expect_large_marker(r.screen, 225, 113, first_colour(2), second_colour(2));
    // Empire 4 moves up to the third place because the parenthesized line is not drawn, but it
    // keeps the colours of its own number.
    expect_large_marker(r.screen, 225, 125, first_colour(4), second_colour(4));
    const int n = 3;
    expect_outline(r.screen, 0, 45, 237, 99 + 12 * n, WHITE);
    expect_outline(r.screen, 1, 46, 236, 98 + 12 * n, LIGHTBLUE);
    expect_outline(r.screen, 2, 47, 235, 97 + 12 * n, BLUE);
    // The strip's frame ends at x 237 and has a fourth line, in black, inside the other three.
    expect_outline(r.screen, 3, 48, 234, 96 + 12 * n, BLACK);
    EXPECT_EQ(at(r.screen, 238, 60), LIGHTGRAY);  // the strip's last column: the grey fill, clipped there
}

TEST_F(vantor_test, WithoutEmpireTxtBothViewsStopWithStatus1AndALineOnStderr) {
    const std::pair<int, const char*> cases[] = {
        {profile_item_y, "vantor: empire.txt cannot be opened to show the empire profile\n"},
        {empires_item_y, "vantor: empire.txt cannot be opened to show the other empires\n"}};
    for (auto [item, message] : cases) {
        temp_dir t;
        t.copy_from("tests/fixtures/minimal");
        std::ostringstream warnings;
        set_warning_stream(&warnings);
        run_result r;
        {
            in_directory here(t.path());
            bool removed = false;
            // The file has to be there when the program starts and gone when the view reads it. So
            // it is removed when the pointer first arrives at the menu's place, before the item is
            // clicked. The flag stays set after that, so later calls leave the directory alone.
            r = run_scripted(open_command(item).text(), vantor_main, 64, [&](const pointer_model& p) {
                if (!removed && p.x() == 80 && p.y() == 12) removed = std::filesystem::remove(t.file("empire.txt"));
            });
        }
        // The stream is local to the loop, so the program must let go of it before it is
        // destroyed.
        set_warning_stream(nullptr);
        EXPECT_EQ(r.status, 1);
        // The program ended by itself and left the rest of the script unused.
        EXPECT_FALSE(r.script_ran_out);
        EXPECT_EQ(warnings.str(), message);
    }
}

TEST(EmpiresExport, TheTableAsTheListReadsItInBothStyles) {
    const binary_run dash = run_binary("--dir '" + source_path("examples/demo") + "' --export empires");
    const binary_run box = run_binary("--dir '" + source_path("examples/demo-box") + "' --export empires");
    EXPECT_EQ(dash.status, 0);
    // The two examples are compared as whole outputs, so the listing style may not leave any trace
    // in the export.
    EXPECT_EQ(dash.out, box.out);
    EXPECT_EQ(dash.out.substr(0, dash.out.find('\n') + 1), "number,status,parenthesized,text\n");
    // The line break in front ties the match to the start of a record. The second check covers a
    // blank status, which is written as a quoted blank and not as an empty field.
    EXPECT_NE(dash.out.find("\n1,\"E\",0,\"  1  Orlan Hegemony"), std::string::npos);
    EXPECT_NE(dash.out.find("\n4,\" \",0,\"  4  Vexari Concord"), std::string::npos);

    temp_dir t;
    t.copy_from("tests/fixtures/minimal");
    std::filesystem::remove(t.file("empire.txt"));
    const binary_run none = run_binary("--export empires", t.path());
    EXPECT_EQ(none.status, 1);
    // Not even the header line may be written, so a reader of the output cannot take the missing
    // file for an empty table.
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "vantor: there is no empire.txt in the turn directory\n");
}

}  // namespace
}  // namespace vantor::test
