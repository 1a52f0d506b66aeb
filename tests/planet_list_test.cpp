// "List your planets": the PLANETS reader on bytes in both listing styles, and whole
// runs through the Planet menu: the box, the pages and their rows, "Next" and "Done"
// with either mouse button, the pointer held in the button row, the map painted again
// when the list closes, and a missing empire.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/planet_list.h"
#include "data/turn_file.h"
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "program/vantor.h"
#include "support/empire_listing.h"
#include "support/file_bytes.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

using namespace std::string_literals;

// ---------------------------------------------------------------- listings

// The top row of PLANETS in block letters, then two more rows of the banner (both
// begin with a block too).
const std::string planets_banner =
    "\xDB\xDF\xDF\xDB\x20\xDB\x20\x20\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\x20\xDF\xDF\xDB\xDF\xDF"
    "\x20\xDB\xDF\xDF";

std::string planets_title(listing_style s) {
    if (s == listing_style::dash) return "* PLANETS *" + crlf;
    return planets_banner + crlf + "\xDB\xDC\xDC\xDB \xDB   \xDB\xDF\xDF\xDB" + crlf + "\xDF    \xDF\xDF\xDF \xDF  \xDF" + crlf;
}

std::string lines_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + crlf;
    return text;
}

const std::string heading = "Planet Name           Coord     Curr  Max   ARs  GBs  Stored  Owned since";

// "Planet Name" and n planet lines "World k ...": 1 + n lines.
std::vector<std::string> planet_lines(int n, int first = 1) {
    std::vector<std::string> lines = {heading};
    for (int k = first; k < first + n; ++k) lines.push_back("World " + std::to_string(k) + "    (" + std::to_string(k) + ",2)");
    return lines;
}

// The profile (whose title or banner is the style line), the PLANETS title, its
// rule, the given section body exactly, then FLEETS with one fleet at (3,4).
std::string planets_listing(listing_style s, const std::string& body) {
    return section_banner(s, "PROFILE") + listing_rule(s) + "Empire: Zorgons   Number: 7" + crlf + listing_rule(s) +
           crlf + planets_title(s) + listing_rule(s) + body + section_banner(s, "FLEETS") + listing_rule(s) +
           fleet_entry_text({}) + listing_rule(s);
}

// A section body that ends at its rule line, with the four lines of the totals after it:
// the fifth line after the rule line is the next title.
std::string closed_body(listing_style s, const std::vector<std::string>& lines) {
    return lines_of(lines) + listing_rule(s) + "Total: 3 planets" + crlf + "Points stored: 12" + crlf + crlf + crlf;
}

// The listing's page break: five lines.
std::string page_break(int page) {
    return crlf + "                - " + std::to_string(page) + " -" + crlf + crlf + "ZORGONS   page " +
           std::to_string(page + 1) + crlf + crlf;
}

constexpr listing_style both_styles[] = {listing_style::dash, listing_style::box};
const char* style_name(listing_style s) { return s == listing_style::dash ? "dash" : "box"; }

// ---------------------------------------------------------------- the reader

struct walk {
    bool opened = false;
    std::vector<std::vector<std::string>> pages;
    bool ended_at_title = false;  // the last "Next" reached the next section's title
};

// Page after page as "Next" turns them, until a title or the end of the file.
walk walk_list(const std::string& bytes, int most_pages = 100) {
    turn_file f = file_of(bytes);
    planet_list list{f};
    walk w;
    w.opened = open_planet_list(list);
    planet_page page;
    while (int(w.pages.size()) < most_pages) {
        read_planet_page(list, page);
        w.pages.emplace_back(page.row, page.row + page.count);
        if (list.ended) break;
        drop_page_break(list);
        if (at_next_section(list)) {
            w.ended_at_title = true;
            break;
        }
    }
    return w;
}

std::vector<std::string> shown(const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    for (const std::string& l : lines) rows.push_back(l + " ");  // the line feed as a blank
    return rows;
}

TEST(PlanetListReader, BothStylesGiveTheSameRowsFromTheFirstLineBeginningWithP) {
    const std::vector<std::string> lines = planet_lines(3);
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        const std::string body = "====  a heading line, not shown" + crlf + closed_body(s, lines);
        const walk w = walk_list(planets_listing(s, body));
        EXPECT_TRUE(w.opened);
        ASSERT_EQ(w.pages.size(), 1u);
        EXPECT_EQ(w.pages[0], shown(lines));
        EXPECT_TRUE(w.ended_at_title);
    }
}

struct finding_case {
    const char* name;
    std::string bytes;
    bool found;
};

void PrintTo(const finding_case& c, std::ostream* out) { *out << c.name; }

class PlanetListFinding : public testing::TestWithParam<finding_case> {};

TEST_P(PlanetListFinding, TheTitleIsSoughtAfterTheStyleLineAndComparedInItsFirstCharacters) {
    const finding_case& c = GetParam();
    turn_file f = file_of(c.bytes);
    planet_list list{f};
    EXPECT_EQ(open_planet_list(list), c.found);
    if (c.found) {
        EXPECT_EQ(std::string(list.current), "Planet\n");
    } else {
        EXPECT_TRUE(list.ended);
        EXPECT_EQ(std::string(list.current), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanetListFinding,
    testing::Values(
        finding_case{"DashTitle", "***\r\n* PLANETS *\r\n---\r\nPlanet\r\n", true},
        finding_case{"TrailingTextAfterTheTitle", "***\r\n* PLANETS * -- yours, Turn 31\r\n---\r\nPlanet\r\n", true},
        finding_case{"TitleIsTheStyleLine", "* PLANETS *\r\n---\r\nPlanet\r\n", false},
        finding_case{"TitleIsTheStyleLineThenAnother", "* PLANETS *\r\nPlanet A\r\n* PLANETS *\r\nPlanet\r\n", true},
        finding_case{"BoxBanner", "\xDB\xDB\r\n" + planets_banner + " trailing\r\n\xC4\xC4\r\nPlanet\r\n", true},
        finding_case{"BoxBannerCutShort", "\xDB\xDB\r\n" + planets_banner.substr(0, 31) + "\r\nPlanet\r\n", false},
        finding_case{"DashTitleInABoxListing", "\xDB\xDB\r\n* PLANETS *\r\nPlanet\r\n", false},
        finding_case{"BoxBannerInADashListing", "***\r\n" + planets_banner + "\r\nPlanet\r\n", false},
        finding_case{"NoStyleLine", "PLANETS\r\n---\r\nPlanet\r\n", false},
        finding_case{"NoLineBeginningWithP", "***\r\n* PLANETS *\r\n---\r\n planet\r\n", false},
        finding_case{"PAfterOtherLines", "***\r\n* PLANETS *\r\nA\r\n\r\n-\r\n*\r\nPlanet\r\n", true},
        finding_case{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanetListReader, AShortListEndsAtItsRuleLineAndNextDropsItAndFourMore) {
    const std::vector<std::string> lines = planet_lines(3);
    // The fifth line after the rule line begins neither with '*' nor a block: a page of it.
    const std::string body = lines_of(lines) + "-----" + crlf + "a" + crlf + "b" + crlf + "c" + crlf + "d" + crlf +
                             "Planet again" + crlf + "-----" + crlf + "1" + crlf + "2" + crlf + "3" + crlf + "4" + crlf;
    const walk w = walk_list(planets_listing(listing_style::dash, body));
    ASSERT_EQ(w.pages.size(), 2u);
    EXPECT_EQ(w.pages[0], shown(lines));
    EXPECT_EQ(w.pages[1], shown({"Planet again"}));
    EXPECT_TRUE(w.ended_at_title);
}

TEST(PlanetListReader, TwentyFourLinesThenThePageBreakThenTheNextSection) {
    for (listing_style s : both_styles) {
        SCOPED_TRACE(style_name(s));
        const std::vector<std::string> lines = planet_lines(23);
        const walk w = walk_list(planets_listing(s, lines_of(lines) + page_break(1)));
        ASSERT_EQ(w.pages.size(), 1u);
        EXPECT_EQ(w.pages[0], shown(lines));
        EXPECT_TRUE(w.ended_at_title);
    }
}

TEST(PlanetListReader, PagesOf24LinesApartByFiveLinesOfPageBreak) {
    const std::vector<std::string> first = planet_lines(23, 1), second = planet_lines(23, 24), third = planet_lines(5, 47);
    const std::string body = lines_of(first) + page_break(1) + lines_of(second) + page_break(2) +
                             closed_body(listing_style::dash, third);
    const walk w = walk_list(planets_listing(listing_style::dash, body));
    ASSERT_EQ(w.pages.size(), 3u);
    EXPECT_EQ(w.pages[0], shown(first));
    EXPECT_EQ(w.pages[1], shown(second));
    EXPECT_EQ(w.pages[2], shown(third));
    EXPECT_TRUE(w.ended_at_title);
}

TEST(PlanetListReader, ALongLineIsShownEightyCharactersARow) {
    const std::string long_line = "P" + std::string(99, 'x') + std::string(100, 'y');  // 200 characters
    const walk w = walk_list(planets_listing(listing_style::dash, closed_body(listing_style::dash, {long_line, "Next"})));
    ASSERT_EQ(w.pages.size(), 1u);
    EXPECT_EQ(w.pages[0], (std::vector<std::string>{long_line.substr(0, 80), long_line.substr(80, 80),
                                                    long_line.substr(160) + " ", "Next "}));
}

TEST(PlanetListReader, ASectionCutShortEndsThePageAndTheList) {
    const std::string bytes = std::string("***\r\n* PLANETS *\r\nPlanet\r\nAlpha");
    const walk w = walk_list(bytes);
    EXPECT_TRUE(w.opened);
    ASSERT_EQ(w.pages.size(), 1u);
    EXPECT_EQ(w.pages[0], (std::vector<std::string>{"Planet ", "Alpha"}));
    EXPECT_FALSE(w.ended_at_title);
}

TEST(PlanetListReader, NextAtTheEndOfTheFileGivesAnEmptyPage) {
    turn_file f = file_of("***\r\n* PLANETS *\r\nPlanet\r\nAlpha\r\n");
    planet_list list{f};
    ASSERT_TRUE(open_planet_list(list));
    planet_page page;
    read_planet_page(list, page);
    EXPECT_EQ(page.count, 2);
    EXPECT_TRUE(list.ended);
    drop_page_break(list);
    read_planet_page(list, page);
    EXPECT_EQ(page.count, 0);
    EXPECT_FALSE(at_next_section(list));
}

TEST(PlanetListReader, ANulByteAtTheStartOfALineDoesNotEndTheList) {
    const walk w = walk_list("***\r\n* PLANETS *\r\nPlanet\r\n\0hidden\r\nBeta\r\n"s);
    ASSERT_EQ(w.pages.size(), 1u);
    EXPECT_EQ(w.pages[0], (std::vector<std::string>{"Planet ", "", "Beta "}));
}

// The sample turns: demo and demo-box show the same two pages; large has 30.
TEST(PlanetListReader, TheSampleListings) {
    const walk demo = walk_list(read_file(source_path("examples/demo/empire.txt")));
    const walk box = walk_list(read_file(source_path("examples/demo-box/empire.txt")));
    ASSERT_EQ(demo.pages.size(), 2u);
    EXPECT_EQ(demo.pages[0].size(), 24u);
    EXPECT_EQ(demo.pages[1].size(), 6u);
    EXPECT_EQ(demo.pages[0][2].substr(0, 7), "Vexhold");
    EXPECT_TRUE(demo.ended_at_title);
    EXPECT_EQ(box.pages, demo.pages);
    EXPECT_TRUE(box.ended_at_title);

    const walk large = walk_list(read_file(source_path("examples/large/empire.txt")));
    ASSERT_EQ(large.pages.size(), 30u);
    int planets = 0;
    for (const auto& page : large.pages) {
        EXPECT_EQ(page[0], heading + " ");
        planets += (int(page.size()) - 2) / 2;
    }
    EXPECT_EQ(large.pages[0].size(), 24u);
    EXPECT_EQ(planets, 330);
    EXPECT_TRUE(large.ended_at_title);
}

// ---------------------------------------------------------------- whole runs

constexpr int row_y(int r) { return 70 + 13 * r; }
constexpr int next_x = 560, next_y = 391;  // on "Next"
constexpr int done_x = 610, done_y = 391;  // on "Done"

// A turn directory: minimal's map, colours and reports, with this empire.txt.
struct list_turn {
    temp_dir dir;
    explicit list_turn(const std::string& listing) {
        dir.copy_from("tests/fixtures/minimal");
        dir.write("empire.txt", listing);
    }
    std::string shot(const std::string& name) const { return dir.file(name + ".png"); }
    std::unique_ptr<frame> frame_of(const std::string& name) const {
        auto f = std::make_unique<frame>();
        EXPECT_TRUE(read_png(shot(name), *f)) << name;
        return f;
    }
};

// The map as start-up paints it, then the Planet menu and "List your planets".
hand_script open_list(const list_turn& t, mouse_button b = mouse_button::left) {
    hand_script s;
    s.close_welcome_box().snapshot(t.shot("map")).click(140, 12).click(150, 56, b);
    return s;
}

// What the pointer did: where it was at the last poll, and the widest confinement
// seen while the list was shown.
struct pointer_trace {
    int x = -1, y = -1, min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    bool visible = false;
    bool confined_to_row = false;
};

run_result run_list(const list_turn& t, const hand_script& s, pointer_trace* trace = nullptr) {
    in_directory here(t.dir.path());
    return run_scripted(s.text(), vantor_main, 64, [trace](const pointer_model& p) {
        if (!trace) return;
        trace->x = p.x();
        trace->y = p.y();
        trace->visible = p.visible();
        trace->min_x = p.min_x();
        trace->max_x = p.max_x();
        trace->min_y = p.min_y();
        trace->max_y = p.max_y();
        if (p.min_x() == 535 && p.max_x() == 634 && p.min_y() == 384 && p.max_y() == 398) trace->confined_to_row = true;
    });
}

// Every pixel of the rectangle in colour c.
void expect_filled(const frame& f, int x1, int y1, int x2, int y2, int c) {
    int wrong = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) wrong += at(f, x, y) != c;
    EXPECT_EQ(wrong, 0) << "fill (" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") colour " << c;
}

void expect_box_and_buttons(const frame& f) {
    expect_outline(f, 0, 45, 639, 403, WHITE);
    expect_outline(f, 1, 46, 638, 402, LIGHTBLUE);
    expect_outline(f, 2, 47, 637, 401, BLUE);
    expect_outline(f, 3, 48, 636, 400, BLACK);
    expect_filled(f, 4, 49, 34, 399, LIGHTGRAY);     // left of the rows
    expect_filled(f, 4, 49, 635, 69, LIGHTGRAY);     // above them
    expect_filled(f, 4, 390, 534, 399, LIGHTGRAY);   // below them, left of the buttons
    expect_button(f, 535, 384, 585, 398, 546, 388, "Next", BLUE, button_look::raised);
    expect_button(f, 586, 384, 634, 398, 596, 388, "Done", BLUE, button_look::raised);
}

// The rows of a page in black on light grey, and every row after them blank.
void expect_page(const frame& f, const std::vector<std::string>& rows) {
    for (int r = 0; r < int(rows.size()); ++r) expect_text(f, 35, row_y(r), rows[r], BLACK, LIGHTGRAY);
    if (rows.size() < 24) expect_filled(f, 35, row_y(int(rows.size())), 534, row_y(23) + 7, LIGHTGRAY);
}

// After the list: everything below the menu bar as start-up painted it.
void expect_map_again(const list_turn& t, const frame& now) {
    expect_restored(*t.frame_of("map"), now, 0, 25, 639, 479);
}

class PlanetList : public vantor_test {};
class PlanetListRun : public vantor_param_test<listing_style> {};

TEST_P(PlanetListRun, TheBoxThePageAndTheButtonsThenDoneRepaintsTheMap) {
    const std::vector<std::string> lines = planet_lines(3);
    const list_turn t(planets_listing(GetParam(), closed_body(GetParam(), lines)));
    pointer_trace trace;
    hand_script s = open_list(t);
    s.snapshot(t.shot("list")).click(done_x, done_y).snapshot(t.shot("after"));
    const run_result r = run_list(t, s, &trace);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.script_ran_out);

    const auto list = t.frame_of("list");
    expect_box_and_buttons(*list);
    expect_page(*list, lines);
    expect_map_again(t, *t.frame_of("after"));
    EXPECT_TRUE(trace.confined_to_row);
    EXPECT_EQ(trace.x, 150);
    EXPECT_EQ(trace.y, 15);
    EXPECT_TRUE(trace.visible);
    EXPECT_EQ(trace.min_x, 0);
    EXPECT_EQ(trace.max_x, 639);
    EXPECT_EQ(trace.min_y, 0);
    EXPECT_EQ(trace.max_y, 479);
}

TEST_P(PlanetListRun, TwentyFourLinesThenNextClosesAtTheNextSection) {
    const std::vector<std::string> lines = planet_lines(23);
    const list_turn t(planets_listing(GetParam(), lines_of(lines) + page_break(1)));
    hand_script s = open_list(t);
    s.snapshot(t.shot("list")).click(next_x, next_y).snapshot(t.shot("after"));
    const run_result r = run_list(t, s);
    EXPECT_EQ(r.status, 0);
    expect_page(*t.frame_of("list"), lines);
    expect_map_again(t, *t.frame_of("after"));
}

INSTANTIATE_TEST_SUITE_P(Styles, PlanetListRun, testing::ValuesIn(both_styles),
                         [](const auto& info) { return std::string(style_name(info.param)); });

struct hand_case {
    const char* name;
    mouse_button button;
};

void PrintTo(const hand_case& c, std::ostream* out) { *out << c.name; }

class PlanetListHands : public vantor_param_test<hand_case> {};

// A short list: its rows, blank rows below; "Next" drops the rule line and four more
// and shows the fifth; the next "Next" reaches the title of FLEETS and closes.
TEST_P(PlanetListHands, NextDropsTheRuleLineAndFourMoreThenClosesAtTheTitle) {
    const mouse_button b = GetParam().button;
    const std::vector<std::string> lines = planet_lines(2);
    const std::string body = lines_of(lines) + "-----" + crlf + "a" + crlf + "b" + crlf + "c" + crlf + "d" + crlf +
                             "Planet again" + crlf + "-----" + crlf + "1" + crlf + "2" + crlf + "3" + crlf + "4" + crlf;
    const list_turn t(planets_listing(listing_style::dash, body));
    hand_script s = open_list(t, b);
    s.snapshot(t.shot("first")).click(next_x, next_y, b).snapshot(t.shot("second"));
    s.click(next_x, next_y, b).snapshot(t.shot("after"));
    const run_result r = run_list(t, s);
    EXPECT_EQ(r.status, 0);
    const auto first = t.frame_of("first"), second = t.frame_of("second");
    expect_page(*first, shown(lines));
    expect_box_and_buttons(*second);
    expect_page(*second, shown({"Planet again"}));
    expect_map_again(t, *t.frame_of("after"));
}

// Presses off the buttons cannot happen: the pointer is held in the button row, so a
// move anywhere ends on the row, and a press there acts.
TEST_P(PlanetListHands, ThePointerCannotLeaveTheButtonRow) {
    const mouse_button b = GetParam().button;
    const std::vector<std::string> lines = planet_lines(3);
    const list_turn t(planets_listing(listing_style::dash, closed_body(listing_style::dash, lines)));
    pointer_trace trace;
    hand_script s = open_list(t, b);
    s.move(100, 200);
    const run_result during = run_list(t, s, &trace);
    EXPECT_EQ(during.status, 0);
    EXPECT_EQ(trace.x, 535);  // clamped to the row's top-left corner: on "Next"
    EXPECT_EQ(trace.y, 384);
    s.move(639, 479);
    run_list(t, s, &trace);
    EXPECT_EQ(trace.x, 634);  // the bottom-right corner: on "Done"
    EXPECT_EQ(trace.y, 398);
    s.press(b).release().snapshot(t.shot("after"));
    const run_result r = run_list(t, s, &trace);
    EXPECT_EQ(r.status, 0);
    expect_map_again(t, *t.frame_of("after"));
    EXPECT_EQ(trace.x, 150);
    EXPECT_EQ(trace.y, 15);
}

INSTANTIATE_TEST_SUITE_P(Hands, PlanetListHands,
                         testing::Values(hand_case{"Left", mouse_button::left}, hand_case{"Right", mouse_button::right}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Done" is shown pressed until the release.
TEST_F(PlanetList, DoneIsShownPressedUntilTheRelease) {
    const list_turn t(planets_listing(listing_style::dash, closed_body(listing_style::dash, planet_lines(1))));
    hand_script s = open_list(t);
    s.move(done_x, done_y).press().snapshot(t.shot("pressed")).release().snapshot(t.shot("after"));
    EXPECT_EQ(run_list(t, s).status, 0);
    expect_button(*t.frame_of("pressed"), 586, 384, 634, 398, 596, 388, "Done", DARKGRAY, button_look::pressed);
    expect_map_again(t, *t.frame_of("after"));
}

// The PLANETS title as the file's first heading line is the style line, never the
// title: nothing is found, the box shows an empty page, and "Next" does not close it.
TEST_F(PlanetList, TitleThatIsTheStyleLineIsNotFound) {
    const std::string listing = "* PLANETS *" + crlf + lines_of(planet_lines(3)) + listing_rule(listing_style::dash) +
                                "* FLEETS *" + crlf + listing_rule(listing_style::dash) + fleet_entry_text({}) +
                                listing_rule(listing_style::dash);
    const list_turn t(listing);
    hand_script s = open_list(t);
    s.snapshot(t.shot("list")).click(next_x, next_y).snapshot(t.shot("next")).click(done_x, done_y)
        .snapshot(t.shot("after"));
    EXPECT_EQ(run_list(t, s).status, 0);
    const auto list = t.frame_of("list"), next = t.frame_of("next");
    expect_box_and_buttons(*list);
    expect_page(*list, {});
    expect_box_and_buttons(*next);
    expect_page(*next, {});
    expect_map_again(t, *t.frame_of("after"));
}

TEST_F(PlanetList, TitleWithTrailingTextIsFound) {
    std::string listing = planets_listing(listing_style::dash, closed_body(listing_style::dash, planet_lines(2)));
    const std::string title = "* PLANETS *";
    listing.replace(listing.find(title), title.size(), "* PLANETS *  of the Zorgons, Turn 31");
    const list_turn t(listing);
    hand_script s = open_list(t);
    s.snapshot(t.shot("list")).click(done_x, done_y);
    EXPECT_EQ(run_list(t, s).status, 0);
    expect_page(*t.frame_of("list"), shown(planet_lines(2)));
}

// The file ends during the first page: the rows after its last line stay blank;
// "Next" shows an empty page; "Done" closes.
TEST_F(PlanetList, CutShortClosesWithDone) {
    const list_turn t("***" + crlf + "* PLANETS *" + crlf + "Planet Name" + crlf + "Alpha (3,4)");
    hand_script s = open_list(t);
    s.snapshot(t.shot("list")).click(next_x, next_y).snapshot(t.shot("next")).click(done_x, done_y)
        .snapshot(t.shot("after"));
    EXPECT_EQ(run_list(t, s).status, 0);
    expect_page(*t.frame_of("list"), {"Planet Name ", "Alpha (3,4)"});
    expect_page(*t.frame_of("next"), {});
    expect_map_again(t, *t.frame_of("after"));
}

// A section with no page break before the next title: the page runs into the title
// line, and any click then closes the list, "Next" too (it reads no further).
TEST_F(PlanetList, PageThatRanIntoTheTitleClosesOnNext) {
    const std::vector<std::string> lines = planet_lines(23);
    const list_turn t(planets_listing(listing_style::dash, lines_of(lines)));
    hand_script s = open_list(t);
    s.snapshot(t.shot("list")).click(next_x, next_y).snapshot(t.shot("after"));
    EXPECT_EQ(run_list(t, s).status, 0);
    expect_page(*t.frame_of("list"), shown(lines));
    expect_map_again(t, *t.frame_of("after"));
}

// The fleet marks that "Review a fleet" leaves on the map are gone after the list.
TEST_F(PlanetList, ClosingTakesTheMarksAway) {
    const list_turn t(planets_listing(listing_style::dash, closed_body(listing_style::dash, planet_lines(1))));
    hand_script s;
    s.close_welcome_box().snapshot(t.shot("map"));
    s.click(200, 12).click(237, 42).move(300, 3).snapshot(t.shot("marked"));  // marks, then the prompt cancelled
    s.click(140, 12).click(150, 56).click(done_x, done_y).snapshot(t.shot("after"));
    EXPECT_EQ(run_list(t, s).status, 0);
    const auto map = t.frame_of("map"), marked = t.frame_of("marked");
    const int fx = centre_x(tier18, 3), fy = centre_y(tier18, 4);  // the fleet's cell (3,4)
    int changed = 0;
    for (int y = fy - 4; y <= fy + 4; ++y)
        for (int x = fx - 4; x <= fx + 4; ++x) changed += at(*map, x, y) != at(*marked, x, y);
    EXPECT_GT(changed, 0) << "no fleet mark was drawn";
    expect_map_again(t, *t.frame_of("after"));
}

// The two-page sample lists, through to the next section.
TEST_F(PlanetList, DemoSampleTwoPagesThenClosed) {
    for (const char* sample : {"examples/demo", "examples/demo-box"}) {
        SCOPED_TRACE(sample);
        temp_dir shots;
        hand_script s;
        s.close_welcome_box().click(140, 12).click(150, 56).snapshot(shots.file("first.png"));
        s.click(next_x, next_y).snapshot(shots.file("second.png")).click(next_x, next_y).hold(10);
        const run_result r = run_headless(source_path(sample), s.text());
        EXPECT_EQ(r.status, 0);
        frame first, second;
        ASSERT_TRUE(read_png(shots.file("first.png"), first));
        ASSERT_TRUE(read_png(shots.file("second.png"), second));
        expect_text(first, 35, row_y(2), "Vexhold               (14,9)     150  150    40   12    1212  homeworld",
                    BLACK, LIGHTGRAY);
        expect_text(second, 35, row_y(2), "Lantern Reach         (12,17)     77   81    20    8      98  year 3119",
                    BLACK, LIGHTGRAY);
        expect_filled(second, 35, row_y(6), 534, row_y(23) + 7, LIGHTGRAY);
        EXPECT_EQ(at(r.screen, 20, 200), BLACK) << "the list is still open";
    }
}

// No empire.txt: the program stops with status 1 and says why on stderr only.
TEST_F(PlanetList, WithoutEmpireTxtStopsWithStatus1) {
    temp_dir t;
    t.copy_from("tests/fixtures/minimal");
    hand_script s;
    s.close_welcome_box().click(140, 12).click(150, 56);
    // The fleet table is loaded at start-up, so the file goes only once the run is under way.
    std::ostringstream warnings;
    set_warning_stream(&warnings);
    run_result r;
    {
        in_directory here(t.path());
        bool removed = false;
        r = run_scripted(s.text(), vantor_main, 64, [&](const pointer_model& p) {
            if (!removed && p.x() == 140 && p.y() == 12) removed = std::filesystem::remove(t.file("empire.txt"));
        });
    }
    set_warning_stream(nullptr);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.script_ran_out);
    EXPECT_EQ(warnings.str(), "vantor: empire.txt cannot be opened to list the planets\n");
    EXPECT_EQ(r.console, "looking for mouse\nmouse found\n");
}

}  // namespace
}  // namespace vantor::test
