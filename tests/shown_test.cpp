// What the program says it shows: the command's name and its box's text while a
// menu or box is open, back to nothing when it closes; and the window title's line
// over an open box, which names the command instead of the sector beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/describe_pointer.h"
#include "program/vantor.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/minimal_turn.h"
#include "support/test_support.h"
#include "ui/shown.h"

namespace vantor::test {
namespace {

using lines = std::vector<std::string>;

TEST(Shown, BoxesNestAndCloseBackToWhatWasShownBefore) {
    const int before = shown_changes();
    {
        const running_command named("Planet: Info on a planet");
        EXPECT_EQ(command_over(10, 10), "");  // no box yet: the map shows
        {
            shown_box said({0, 0, 639, 50}, {"first"});
            said.say({"second"});
            EXPECT_EQ(shown_now().box->lines, lines{"second"});
            EXPECT_EQ(command_over(639, 50), "Planet: Info on a planet");
            EXPECT_EQ(command_over(639, 51), "");
            {
                const shown_box inner({100, 100, 200, 200}, {"inner"});
                EXPECT_EQ(shown_now().box->lines, lines{"inner"});
                EXPECT_EQ(command_over(10, 10), "");
            }
            EXPECT_EQ(shown_now().box->lines, lines{"second"});
        }
        EXPECT_FALSE(shown_now().box);
    }
    EXPECT_EQ(shown_now(), shown_text{});
    EXPECT_GT(shown_changes(), before);
}

TEST(Shown, LinesLoseTheirLineEndsAndTrailingBlanks) {
    EXPECT_EQ(line_as_said("Alpha\r\n"), "Alpha");
    EXPECT_EQ(line_as_said("Alpha  Beta  \n"), "Alpha  Beta");
    EXPECT_EQ(line_as_said(""), "");
}

int gx(int i) { return centre_x(tier18, i); }
int gy(int j) { return centre_y(tier18, j); }

const std::string gamma_row = "12, 3  Gamma                 #2      77 1993      5    1     70      ?  1993";
const std::string planets = "Total planet database\n X,Y   Planet Name           Owner\n\n(Coordinates)\n"
                            " 3, 4  Alpha                 #1      40 1994     12    3     38    120  1994\n" +
                            gamma_row + "\n";

// Every different thing said while the program ran, in order, with the title's line
// at the top right of the screen as each was said.
struct said_step {
    shown_text shown;
    std::string title;
};

std::vector<said_step> said_during(const std::string& dir, const std::string& script) {
    std::vector<said_step> steps;
    in_directory here(dir);
    run_scripted(script, vantor_main, 64, [&](const pointer_model&) {
        if (steps.empty() || !(steps.back().shown == shown_now()))
            steps.push_back({shown_now(), describe_pointer(630, 5)});
    });
    return steps;
}

TEST(Shown, PlanetInfoSaysItsMenuThenItsBoxAndTheTitleNamesTheCommand) {
    const minimal_turn t("planet.txt", planets);
    const std::vector<said_step> steps = said_during(
        t.dir.path(),
        hand_script().close_welcome_box().click(140, 12).click(150, 28).click(gx(12) + 6, gy(3) - 4).hold(20).move(300, 300).hold(20).text());

    const shown_text menu{"Planet command menu",
                          shown_box_text{{75, 4, 241, 68},
                                         {"Info on a planet", "Show max production",
                                          "List your planets"}}};
    const shown_text info{
        "Planet: Info on a planet",
        shown_box_text{{0, 0, 639, 50},
                       {"Coord                               Max  Year               Curr Stored  Year",
                        " X,Y   Planet Name           Owner  Prod Seen    ARs  GBs   Prod Points  Scout",
                        "12,3" + gamma_row.substr(5)}}};
    std::vector<shown_text> boxes;
    std::string title_over_info;
    for (const said_step& s : steps)
        if (s.shown.box) {
            boxes.push_back(s.shown);
            if (s.shown == info) title_over_info = s.title;
        }
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], menu);
    EXPECT_EQ(boxes[1], info);
    EXPECT_EQ(title_over_info, "Planet: Info on a planet");
    // Between the menu and the box, and after it, the map shows: the command alone.
    EXPECT_EQ(steps.back().shown, (shown_text{"Planet: Info on a planet", std::nullopt}));
    EXPECT_EQ(shown_now(), shown_text{});  // the run over, nothing is said
}

// Each box over the demo turn says its command, and lines its turn file holds as
// they stand (the fleet review: its lines about the fleets of the sector picked).
TEST(Shown, EveryBoxSaysTextOfTheTurn) {
    const struct {
        const char* command;
        hand_script steps;
        const char* file;     // the turn file every line of the box is in, or none
        const char* mention;  // what one of its lines says
    } boxes[] = {
        {"General: Read all reports", hand_script().click(80, 12).click(100, 56), "report.txt", "5th Fleet"},
        {"General: Empire profile", hand_script().click(80, 12).click(100, 70), "empire.txt", ""},
        {"General: Other empires", hand_script().click(80, 12).click(100, 84), "empire.txt", ""},
        {"Planet: List your planets", hand_script().click(140, 12).click(150, 56), "empire.txt", "Vexhold"},
        {"Fleet: Review a fleet", hand_script().click(200, 12).click(200, 40).click(305, 335), nullptr,
         "Solar System at  (14,9)"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.command);
        temp_dir t;
        t.copy_from("examples/demo");
        const std::vector<said_step> said =
            said_during(t.path(), hand_script().move(320, 240).click(300, 300).text() + b.steps.text());
        const said_step* box = nullptr;
        for (const said_step& s : said)
            if (s.shown.box && s.shown.command == b.command) box = &s;
        ASSERT_NE(box, nullptr);
        const std::vector<std::string>& lines = box->shown.box->lines;
        ASSERT_FALSE(lines.empty());
        bool mentioned = false;
        for (const std::string& line : lines) {
            if (b.file) EXPECT_NE(t.read(b.file).find(line), std::string::npos) << line;
            mentioned = mentioned || line.find(b.mention) != std::string::npos;
        }
        EXPECT_TRUE(mentioned) << b.mention;
    }
}

}  // namespace
}  // namespace vantor::test
