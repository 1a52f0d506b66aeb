// The turn report's HTML: text from the files escaped and shown in its code page, the
// map's targets placed on the cell boxes of the map tiers, sectors named for screen
// readers, and the command's statuses. The browser test opens the reports themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <string>

#include "platform/surface.h"
#include "report/html.h"
#include "report/turn_report.h"
#include "support/test_support.h"
#include "turn/turn.h"

namespace vantor::test {
namespace {

TEST(TurnReportText, FileBytesBecomeEscapedText) {
    struct text_case {
        std::string bytes, html;
    };
    const text_case cases[] = {
        {"<img src=x onerror=f()>", "&lt;img src=x onerror=f()&gt;"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Reaver's \"Nest\" & co", "Reaver&#39;s &quot;Nest&quot; &amp; co"},
        {"\xC4\xC4 \xDB\xDF", "\xE2\x94\x80\xE2\x94\x80 \xE2\x96\x88\xE2\x96\x80"},  // ─ █▀ of code page 437
        {std::string("a\0b", 3), "a b"},                                                // a C string's end: a blank
        {"line\n", "line "},                                                           // a line end too, as the views show it
        {"\x01\x09\x7F", "\xE2\x98\xBA\xE2\x97\x8B\xE2\x8C\x82"},                       // ☺ ○ ⌂ as the font draws them
        {"\xE9t\xE9", "\xCE\x98t\xCE\x98"},                                             // 0xE9 is Θ, not é
        {"Corvane Reach<7", "Corvane Reach&lt;7"},                                      // a long run, then markup
        {"Vexa'", "Vexa&#39;"},                                                          // markup just past four plain bytes
    };
    for (const text_case& c : cases) {
        EXPECT_EQ(html_text(c.bytes), c.html) << c.bytes;
        html_buffer page;
        append_text(page, c.bytes);
        EXPECT_EQ(page.view(), c.html) << c.bytes;
    }
}

// The page's buffer grows past every size it started with and keeps each piece, in
// order; numbers are written as std::to_string writes them.
TEST(TurnReportText, ThePagesBufferKeepsEveryPieceInOrder) {
    html_buffer page;
    std::string expected;
    for (long i = 0; i < 20000; ++i) {
        const std::string piece(std::size_t(i % 37), char('a' + i % 26));
        page += piece;
        page += ';';
        page.append_number(i * 7919 - 50000);
        expected += piece + ";" + std::to_string(i * 7919 - 50000);
    }
    const std::string big(300000, '#');  // more than the buffer holds so far
    page += big;
    expected += big;
    for (const long n : {std::numeric_limits<long>::min(), std::numeric_limits<long>::max(), 0L, -1L}) {
        page.append_number(n);
        expected += std::to_string(n);
    }
    EXPECT_EQ(page.view(), expected);
    page.clear();
    EXPECT_TRUE(page.empty());
    page += "<tr>";
    EXPECT_EQ(page.view(), "<tr>");
}

TEST(TurnReportText, Base64AsTheStandardGivesIt) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFF\xFE\x00", 3), "//4A"},
    };
    for (const auto& [bytes, text] : vectors) EXPECT_EQ(base64(bytes), text) << bytes;
}

// The status letters are written on their list colour: whichever of black and white is
// chosen, the contrast meets the 4.5 : 1 of WCAG AA on every palette colour.
// The charts' coordinates to one decimal, as printf writes them: ties to the even
// tenth, values just off a tie, negative ones, and those printf itself writes.
TEST(TurnReportText, TenthsAsPrintfWritesThem) {
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {1.25, "1.2"},   {1.75, "1.8"},     {64.0, "64.0"},   {580.45, "580.5"}, {-3.25, "-3.2"},
        {-1.0, "-1.0"},  {0.25, "0.2"},     {-0.01, "-0.0"},  {0.0, "0.0"},      {1e13, "10000000000000.0"},
        {999999999999.95, "999999999999.9"}, {309.99999999999994, "310.0"},
    };
    for (const auto& c : cases) {
        std::string out = "<";
        append_tenths(out, c.v);
        EXPECT_EQ(out, std::string("<") + c.text) << c.v;
    }
    // And every value of a chart's range, at random and about the ties.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> chart(-1000, 1000);
    for (int i = 0; i < 200000; ++i) {
        const double v = i % 2 ? chart(random) : std::nextafter((i / 2 % 40000 - 20000) / 20.0, i % 4 ? 1e9 : -1e9);
        char want[32];
        std::snprintf(want, sizeof want, "%.1f", v);
        std::string out;
        append_tenths(out, v);
        ASSERT_EQ(out, want) << v;
    }
}

TEST(TurnReportText, TextOnEveryPaletteColourIsReadable) {
    EXPECT_NEAR(contrast_ratio(BLACK, WHITE), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(LIGHTGRAY, BLACK), 9.04, 0.01);
    EXPECT_EQ(text_color_on(RED), WHITE);
    EXPECT_EQ(text_color_on(YELLOW), BLACK);
    for (int c = 0; c < 16; ++c) EXPECT_GE(contrast_ratio(c, text_color_on(c)), 4.5) << "colour " << c;
}

std::string report_of(const std::string& dir, std::string_view png = "PNG") {
    const turn_model t = load_turn(dir);
    return turn_report_html({t, png, "fixture"});
}

// The minimal fixture's report with some of its files written anew.
std::string report_of_minimal(std::initializer_list<std::pair<std::string, std::string>> files) {
    temp_dir dir;
    dir.copy_from("tests/fixtures/minimal");
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    return report_of(dir.path());
}

// The target of a sector covers its cell box, in percent of the 640 x 480 frame; a box
// that runs off the frame is cut at its edge, as the 36-cell tier's last column does.
TEST(TurnReportMap, TargetsCoverTheCellBoxes) {
    const std::string html = report_of(source_path("tests/fixtures/map-tier36"));
    // Cell 1,1: centre (13, 452), box (4, 446)-(22, 458).
    EXPECT_NE(html.find("id=\"m1_1\" href=\"#p0\" data-s=\"1,1\" style=\"left:0.625%;top:92.917%\""), std::string::npos);
    // Cell 36,1: centre (643, 452), box (634, 446)-(652, 458), cut to 634-639: 6 pixels.
    EXPECT_NE(html.find("data-s=\"36,1\" style=\"left:99.062%;top:92.917%;width:0.938%\""), std::string::npos);
    // The cell size of the tier, 18 x 12 pixels.
    EXPECT_NE(html.find("--cw:2.812%;--ch:2.500%"), std::string::npos);
    EXPECT_NE(html.find("alt=\"The galaxy map as VANTOR draws it, 36 by 36 sectors\""), std::string::npos);
}

TEST(TurnReportMap, SectorsAreNamedByWhatTheyHold) {
    const std::string html = report_of_minimal({{"report.txt", "Combat at (7,9)\n - A report\n - of two lines\n -   wrapped\n\n"}});
    EXPECT_NE(html.find("aria-label=\"Sector 3,4: Alpha, empire 1, production 40; 1 fleet\""), std::string::npos);
    EXPECT_NE(html.find("aria-label=\"Sector 7,9: Beta, no owner, production *; 1 report\""), std::string::npos);
    // The sector links to its first row; the row links back to the sector.
    EXPECT_NE(html.find("id=\"m3_4\" href=\"#p0\""), std::string::npos);
    EXPECT_NE(html.find("<tr id=\"p0\" data-s=\"3,4\"><td><a href=\"#m3_4\">3,4</a>"), std::string::npos);
    // The heading in a column of its own; the text as the player reads it, a paragraph a
    // line, a wrapped line joined to the one before.
    EXPECT_NE(html.find("<td>Combat at (7,9)<td class=\"line\">A report\nof two lines wrapped</tr>"), std::string::npos);
}

// Empires are named as the other-empires table names them: the player in the title and
// the first heading, every owner in the rows and the targets.
TEST(TurnReportMap, ThePlayersOwnPlanetsAreMarkedAndEmpiresNamed) {
    const std::string html = report_of(source_path("examples/demo"));
    // Harth Anvil belongs to empire 4, the player's; Ysolde to empire 8.
    EXPECT_NE(html.find("class=\"own\"><td><a href=\"#m18_12\">18,12</a><td>Harth Anvil<td data-v=\"4\">empire 4, "
                        "Vexari Concord <strong>(yours)</strong>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>Ysolde<td data-v=\"8\">empire 8, Ysolde Marches<td>112"), std::string::npos);
    EXPECT_NE(html.find("<title>Vexari Concord (empire 4), Turn 31, Year 3127 \xE2\x80\x94 turn report</title>"),
              std::string::npos);
    EXPECT_NE(html.find("<h1>Vexari Concord (empire 4), Turn 31, Year 3127</h1>"), std::string::npos);
    EXPECT_NE(html.find("aria-label=\"Sector 18,12: Harth Anvil, empire 4, Vexari Concord (yours)"), std::string::npos);
    // An empire the table does not name keeps its number alone.
    const std::string unnamed = report_of_minimal({});
    EXPECT_NE(unnamed.find("aria-label=\"Sector 3,4: Alpha, empire 1, production 40"), std::string::npos);
}

// A name is text wherever it lands: in a cell and in a target's name.
TEST(TurnReportMap, MarkupInTheFilesStaysText) {
    const std::string html = report_of_minimal(
        {{"planet.txt", "(C)\n 3, 4  <img src=x onerror=f()#1     40 <b>\n 7, 9  x\" onfocus=\"f()       N      *\n"},
         {"report.txt", "At (3,4)\n - <script>f()</script>\n\n"}});
    EXPECT_EQ(html.find("<img src=x"), std::string::npos);
    EXPECT_EQ(html.find("<script>f"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("<td>&lt;img src=x onerror=f()<td"), std::string::npos);
    EXPECT_NE(html.find("aria-label=\"Sector 7,9: x&quot; onfocus=&quot;f(), no owner"), std::string::npos);
    EXPECT_NE(html.find("<td>At (3,4)<td class=\"line\">&lt;script&gt;f()&lt;/script&gt;"), std::string::npos);
}

// A sector whose box lies wholly off the frame has no target; its rows stay in the tables.
TEST(TurnReportMap, NoTargetOffTheFrame) {
    const std::string html =
        report_of_minimal({{"planet.txt", "(C)\n 3, 4  Alpha                 #1     40\n99,99  Faraway               N      5\n"}});
    EXPECT_EQ(html.find("id=\"m99_99\""), std::string::npos);
    EXPECT_NE(html.find("<tr data-s=\"99,99\"><td>99,99<td>Faraway"), std::string::npos);
    EXPECT_NE(html.find("id=\"m3_4\""), std::string::npos);
}

TEST(TurnReportMap, WithoutAMapTheTablesStay) {
    const std::string html = report_of(source_path("examples/demo"), "");
    EXPECT_EQ(html.find("class=\"sector\""), std::string::npos);
    EXPECT_EQ(html.find("data:image/png"), std::string::npos);
    EXPECT_NE(html.find("<p>The map could not be drawn"), std::string::npos);
    EXPECT_NE(html.find("<td>18,12<td>Harth Anvil"), std::string::npos);
}

TEST(TurnReportCommand, StatusesAndMessages) {
    temp_dir out;
    temp_dir empty;
    struct command_case {
        std::string args;
        int status;
        std::string err;  // a part of standard error
    };
    const std::string demo = source_path("examples/demo");
    const command_case cases[] = {
        {"report " + demo + " -o " + out.file("turn.html"), 0, ""},
        {"report " + demo, 2, "--output is required"},
        {"report -o x.html", 2, "DIR is required"},
        {"report /no/such/folder -o x.html", 2, "does not exist"},
        {"report " + empty.path() + " -o x.html", 2, "holds no turn files"},
        {"report " + demo + " -o /no/such/folder/turn.html", 1, "cannot write"},
    };
    for (const command_case& c : cases) {
        const binary_run r = run_binary(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
    }
    const std::string written = out.read("turn.html");
    EXPECT_EQ(written.rfind("<!DOCTYPE html>", 0), 0u);
    const binary_run to_stdout = run_binary("report " + demo + " -o -");
    EXPECT_EQ(to_stdout.status, 0);
    EXPECT_EQ(to_stdout.out, written);
}

// The changes since an older turn, as vantor diff finds them: a section, and the
// sectors they concern outlined on the map and named with them.
TEST(TurnReportCommand, ChangesSinceAnOlderTurnOrAlongAHistory) {
    const std::string large = source_path("examples/large"), next = source_path("examples/large-next");
    const binary_run r = run_binary("report " + next + " --previous " + large + " -o -");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("<h2 id=\"changes-h\">Changes <span class=\"count\">(27)</span></h2>\n<p>Since year 2688 (large)."),
              std::string::npos);
    EXPECT_NE(r.out.find("<tr data-s=\"17,10\"><td>1<td><a href=\"#m17_10\">17,10</a><td data-v=\"0\">Planets won"
                         "<td class=\"line\">Kalastead: won from empire 1, Aurel Dominion"),
              std::string::npos);
    EXPECT_NE(r.out.find("class=\"sector changed\" id=\"m17_10\""), std::string::npos);
    EXPECT_NE(r.out.find("production 56; 4 reports; 1 change since the last turn\""), std::string::npos);
    EXPECT_EQ(run_binary("report " + next + " -o -").out.find("id=\"changes\""), std::string::npos);

    // A history: the turn before the reported one, or for a history alone its newest turn.
    temp_dir history;
    for (const char* turn : {"2688", "2689"}) {
        std::filesystem::create_directories(history.file(turn));
        for (const char* f : {"empire.txt", "planet.txt", "report.txt", "colors.cfg"})
            history.write(std::string(turn) + "/" + f,
                          read_file((turn == std::string("2688") ? large : next) + "/" + f));
    }
    const binary_run along = run_binary("report " + history.file("2689") + " --previous " + history.path() + " -o -");
    EXPECT_EQ(along.status, 0) << along.err;
    EXPECT_NE(along.out.find("Since year 2688 (2688)."), std::string::npos);
    // A turn outside the history: the newest turn of an earlier year.
    const binary_run outside = run_binary("report " + next + " --previous " + history.path() + " -o -");
    EXPECT_EQ(outside.status, 0) << outside.err;
    EXPECT_NE(outside.out.find("Since year 2688 (2688)."), std::string::npos);
    const binary_run newest = run_binary("report " + history.path() + " -o -");
    EXPECT_EQ(newest.status, 0) << newest.err;
    // A history alone: its newest turn, the changes since the turn before, and the game.
    EXPECT_NE(newest.out.find("<h1>Kestrel Throne (empire 7), Turn 58, Year 2689</h1>"), std::string::npos);
    EXPECT_NE(newest.out.find("Since year 2688 (2688)."), std::string::npos);
    for (const char* part : {"<section id=\"standings\">", "<section id=\"timeline\"", "id=\"tl-1\""})
        EXPECT_NE(newest.out.find(part), std::string::npos) << part;
    const std::string alone = run_binary("report " + history.file("2689") + " -o -").out;
    for (const char* part : {"id=\"changes\"", "id=\"standings\"", "id=\"timeline\""})
        EXPECT_EQ(alone.find(part), std::string::npos) << part;
    const binary_run none_before = run_binary("report " + history.file("2688") + " --previous " + history.path() + " -o -");
    EXPECT_EQ(none_before.status, 2);
    EXPECT_NE(none_before.err.find("without a turn before this one"), std::string::npos);
}

TEST(TurnReportCommand, AFolderWithoutPlanetsGivesTablesAndSaysWhy) {
    temp_dir dir;
    dir.write("empire.txt", read_file(source_path("examples/demo/empire.txt")));
    const binary_run r = run_binary("report " + dir.path() + " -o -");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("the map cannot be drawn"), std::string::npos);
    EXPECT_NE(r.out.find("<p>The map could not be drawn"), std::string::npos);
    EXPECT_EQ(r.out.find("Planet.txt not found"), std::string::npos);  // the console text is not in the page
}

// A folder without colors.cfg is drawn with the default table, as the window starts it;
// the page and standard error say so, and the folder gets no file.
TEST(TurnReportCommand, AFolderWithoutColoursGetsTheDefaultTable) {
    temp_dir dir;
    for (const char* f : {"empire.txt", "planet.txt", "report.txt"})
        dir.write(f, read_file(source_path(std::string("examples/large/") + f)));
    const binary_run r = run_binary("report " + dir.path() + " -o -");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("has no colors.cfg; the map uses the default colours of "), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("<p class=\"note\" id=\"colors-note\">This turn folder has no colors.cfg: the map is drawn "
                         "with VANTOR\xE2\x80\x99s default colours.</p>"),
              std::string::npos);
    EXPECT_NE(r.out.find("data:image/png;base64,"), std::string::npos);
    EXPECT_NE(r.out.find("class=\"sector\" id=\"m"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("colors.cfg")));
    const std::string with = run_binary("report " + source_path("examples/large") + " -o -").out;
    EXPECT_EQ(with.find("colors-note"), std::string::npos);
}

// --sections writes those parts alone; own-planets without planets keeps the player's rows.
TEST(TurnReportCommand, SectionsChosenAreTheOnlyOnesWritten) {
    const std::string demo = source_path("examples/demo");
    const binary_run r = run_binary("report " + demo + " --sections fleets,own-planets -o -");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* absent : {"id=\"map\"", "id=\"starbases\"", "id=\"empires\"", "id=\"reports\"", "id=\"profile\"",
                               "<td>Ysolde<"})
        EXPECT_EQ(r.out.find(absent), std::string::npos) << absent;
    EXPECT_NE(r.out.find("<h2 id=\"fleets-h\">Fleets"), std::string::npos);
    EXPECT_NE(r.out.find("<h2 id=\"planets-h\">Your planets"), std::string::npos);
    EXPECT_NE(r.out.find("<td>Harth Anvil<"), std::string::npos);
    // Without the map a sector cell is plain text: a link would lead to no target.
    EXPECT_EQ(r.out.find("href=\"#m"), std::string::npos);
    // A sector leads to its first row the page holds: Harth Anvil's sector to its fleet.
    EXPECT_NE(run_binary("report " + demo + " --sections map,fleets -o -").out.find("id=\"m18_12\" href=\"#f6\""),
              std::string::npos);
    const binary_run bad = run_binary("report " + demo + " --sections map,fleet -o -");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("names no part; the parts are map, changes, fleets, own-planets"), std::string::npos);
}

// Rows past the first 50 of a table are written hidden, in groups of 50, so a big
// turn opens at once.
TEST(TurnReportMap, RowsPastTheFiftiethAreWrittenInHiddenGroups) {
    const std::string html = report_of(source_path("examples/large"));
    const std::string group_break = "</tr>\n</tbody>\n<tbody hidden>\n<tr";
    for (const char* table : {"fleets-t", "planets-t", "reports-t"}) {
        // Where each row of the table starts.
        const std::size_t end = html.find("</table>", html.find(std::string("<table id=\"") + table));
        std::vector<std::size_t> rows;
        for (std::size_t at = html.find("<tr", html.find("<tbody>", html.find(std::string("<table id=\"") + table)));
             at < end; at = html.find("<tr", at + 1))
            rows.push_back(at);
        ASSERT_GT(rows.size(), 101u) << table;
        const auto between = [&](int from, int to) { return html.substr(rows[from], rows[to] - rows[from]); };
        for (int row : {50, 100})
            EXPECT_EQ(html.compare(rows[row] + 3 - group_break.size(), group_break.size(), group_break), 0)
                << table << " " << row;
        EXPECT_EQ(between(0, 49).find("<tbody"), std::string::npos) << table;
        EXPECT_EQ(between(50, 99).find("<tbody"), std::string::npos) << table;
        EXPECT_EQ(between(0, 100).find(" hidden><td"), std::string::npos) << table;
    }
}

// A row has an id where a sector's target on the map leads to it, and nowhere else.
TEST(TurnReportMap, RowsHaveAnIdWhereATargetLeadsToThem) {
    const std::string html = report_of(source_path("examples/large"));
    std::set<std::string> led_to, ids;
    for (std::size_t at = html.find("<a class=\"sector"); at != std::string::npos;
         at = html.find("<a class=\"sector", at + 1)) {
        const std::size_t href = html.find("href=\"#", at) + 7;
        if (html[href] != 'm') led_to.insert(html.substr(href, html.find('"', href) - href));
    }
    for (std::size_t at = html.find("<tr id=\""); at != std::string::npos; at = html.find("<tr id=\"", at + 1))
        ids.insert(html.substr(at + 8, html.find('"', at + 8) - at - 8));
    EXPECT_GT(led_to.size(), 1000u);
    EXPECT_EQ(ids, led_to);
}


// A copy of the demo turn in a history, the player's notes at the history's root and
// the ledger of a merge beside the turn.
struct noted_demo {
    temp_dir dir;
    std::string turn() const { return dir.file("h/3127"); }
    noted_demo() {
        std::filesystem::create_directories(turn());
        for (const char* f : {"empire.txt", "planet.txt", "report.txt", "colors.cfg"})
            dir.write(std::string("h/3127/") + f, read_file(source_path("examples/demo/") + f));
        dir.write("h/vantor-notes.txt",
                  "# mine\n"
                  "sector 18,12 home base\n"
                  "fleet 23 guards the capital\n"
                  "planet ysolde their <b>capital</b>\n"
                  "empire 8 the Marches\n"
                  "empire 99 nobody\n"
                  "sector 5,5 rendezvous\n"
                  "bad line\n");
        dir.write("h/3127/merge.csv",
                  "status,x,y,name,owner,production,year_seen,year_scout,folder,empire,kept_from,line\n"
                  "\"merged\",2,12,\"Ysolde\",\"#8\",\"112\",3122,3122,\"ally\",8,,\n"
                  "\"merged\",3,7,\"Driftmark\",\"#2\",\"52\",3119,3119,\"mine\",4,,\n"
                  "\"older\",3,10,\"Garnet Ford\",\"#8\",\"64\",3110,3110,\"ally\",8,\"mine\",\n"
                  "\"merged\",3,10,\"Garnet Ford\",\"#8\",\"64\",3121,3121,\"mine\",4,,\n"
                  "\"merged\",x,10,\"Garnet Ford\",\"#8\",\"64\",3121,3121,\"ally\",8,,\n"
                  "\"merged\",1,17,\"Unknown\",\"?\",\"?\",,,\"ally\",8,,\n"
                  "\"merged\",1,17,\"Unknown\",\"?\",\"?\",,,\"ally\"\n"
                  "\"merged\",3,7,\"Driftmark\",\"#2\",\"52\",3119,3119,\"al");
    }
};

// The notes show in a column of the fleets, planets and empires tables, in a section of
// their own (each with its sector, which the sector's tip and target then hold too), and
// the ledger's rows from another empire are marked; the file's unread lines and the
// ledger's bad lines are said once.
TEST(TurnReportNotes, InTheTablesTheTipsASectionAndTheAllysRows) {
    noted_demo demo;
    const binary_run r = run_binary("report " + demo.turn() + " -o -");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string& html = r.out;
    for (const char* table : {"fleets", "planets", "empires"}) {
        const std::size_t at = html.find("<table id=\"" + std::string(table) + "-t\">");
        ASSERT_NE(at, std::string::npos) << table;
        EXPECT_EQ(html.find("<th scope=\"col\">Notes</th></tr></thead>", at), html.find("</tr></thead>", at) - 26)
            << table;
    }
    EXPECT_NE(html.find("<td>23<td><a href=\"#m18_12\">18,12</a>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"notes\">guards the capital</tr>"), std::string::npos);
    EXPECT_NE(html.find("<td>Ysolde <span class=\"tag\">seen by empire 8 in 3122</span><td data-v=\"8\">"),
              std::string::npos);
    EXPECT_NE(html.find("<td class=\"notes\">their &lt;b&gt;capital&lt;/b&gt;</tr>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"notes\">the Marches</tr>"), std::string::npos);
    // Rows of the player's own empire, and rows the ledger does not say were merged, are not marked.
    EXPECT_EQ(html.find("seen by empire 4"), std::string::npos);
    EXPECT_EQ(html.find("seen by empire 8 in 3110"), std::string::npos);
    // A row seen in no year ("----") is marked without one.
    EXPECT_NE(html.find("<td>Unknown <span class=\"tag\">seen by empire 8</span><td"), std::string::npos);

    EXPECT_NE(html.find("<h2 id=\"notes-h\">Notes <span class=\"count\">(6)</span></h2>"), std::string::npos);
    EXPECT_NE(html.find("<tr data-s=\"18,12\"><td>1<td><a href=\"#m18_12\">18,12</a><td>sector 18,12"
                        "<td class=\"line\">home base</tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr data-s=\"2,12\"><td>3<td><a href=\"#m2_12\">2,12</a><td>planet ysolde"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><td>5<td data-v=\"-32768 -32768\">none<td>empire 99<td class=\"line\">nobody"),
              std::string::npos);
    EXPECT_NE(html.find("<p>1 lines of the file are not notes"), std::string::npos);
    EXPECT_NE(html.find("; noted: home base; noted: guards the capital\"></a>"), std::string::npos);
    // A sector that holds nothing but a note gets a target, leading to the note.
    EXPECT_NE(html.find("id=\"m5_5\" href=\"#n5\" data-s=\"5,5\""), std::string::npos);
    EXPECT_NE(html.find("aria-label=\"Sector 5,5: noted: rendezvous\""), std::string::npos);

    const auto count = [&r](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = r.err.find(text); at != std::string::npos; at = r.err.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("vantor-notes.txt:8: 'bad' is not sector, fleet, planet or empire (kept as it is)\n"), 1u) << r.err;
    EXPECT_EQ(count("merge.csv: line 6: a cell, empire or year that does not read (left out)\n"), 1u) << r.err;
    EXPECT_EQ(count("merge.csv: line 8: not the header's 12 columns (left out)\n"), 1u) << r.err;
    EXPECT_EQ(count("merge.csv: line 9: cut before its end (left out)\n"), 1u) << r.err;
    EXPECT_EQ(count("merge.csv"), 3u) << r.err;
}

// Without notes nor a ledger the tables have no notes column and no row is marked.
TEST(TurnReportNotes, NoneWithoutTheFiles) {
    const std::string html = report_of(source_path("examples/demo"));
    for (const char* absent : {">Notes<", "class=\"notes\"", "id=\"notes\"", "seen by empire", "noted:"})
        EXPECT_EQ(html.find(absent), std::string::npos) << absent;
}

}  // namespace
}  // namespace vantor::test
