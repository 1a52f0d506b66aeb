// What the three command menus have in common, one table row a menu: the menu-bar
// button pressed until the release, the box and its buttons, closing when the pointer
// leaves, presses that hit no command; for the General and Planet menus, the silent
// stop without memory for the box and where the pointer rests after a command.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/minimal_turn.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

const std::string minimal = source_path("tests/fixtures/minimal");

struct item {
    int x1, y1, x2, y2, tx, ty;
    const char* label;
    int colour;
};

struct menu_case {
    const char* name;
    item bar_button;         // on the menu bar, blue at rest
    int box_x1, box_y1, box_x2, box_y2;
    std::vector<item> items;  // the title first
    std::vector<std::pair<int, int>> dead_spots;  // the title, the frame, the face below the last item
};

void PrintTo(const menu_case& c, std::ostream* out) { *out << c.name; }

const menu_case menus[] = {
    {"Fleet",
     {176, 7, 225, 19, 181, 10, "Fleet", BLUE},
     154, 4, 320, 123,
     {{159, 9, 315, 21, 162, 12, "Fleet command menu", BLUE},
      {159, 22, 315, 35, 162, 26, "Show fleets/ships", BLUE},
      {159, 36, 315, 49, 162, 40, "Review a fleet", BLUE},
      {159, 50, 315, 63, 162, 54, "Show destination", BLUE},
      {159, 64, 315, 77, 162, 68, "Find/List fleets", BLUE},
      {159, 78, 315, 91, 162, 82, "Show Starbases", RED},
      {159, 92, 315, 105, 162, 96, "Review a Starbase", RED},
      {159, 106, 315, 118, 162, 110, "Show destination", RED}},
     {{200, 15}, {155, 60}, {317, 121}}},
    {"Planet",
     {117, 7, 175, 19, 123, 10, "Planet", BLUE},
     75, 4, 241, 68,
     {{80, 9, 236, 21, 83, 12, "Planet command menu", BLUE},
      {80, 22, 236, 35, 83, 26, "Info on a planet", BLUE},
      {80, 36, 236, 49, 83, 40, "Show max production", BLUE},
      {80, 50, 236, 63, 83, 54, "List your planets", BLUE}},
     {{140, 15}, {76, 40}, {238, 66}}},
    {"General",
     {50, 7, 116, 19, 56, 10, "General", BLUE},
     4, 4, 181, 122,
     {{9, 9, 176, 21, 13, 12, "General command menu", BLUE},
      {9, 22, 176, 35, 13, 26, "Read a report", BLUE},
      {9, 36, 176, 49, 13, 40, "Show all reports", BLUE},
      {9, 50, 176, 63, 13, 54, "Read all reports", BLUE},
      {9, 64, 176, 77, 13, 68, "Empire profile", BLUE},
      {9, 78, 176, 91, 13, 82, "Other empires", BLUE},
      {9, 92, 176, 105, 13, 96, "Set empire colors", BLUE},
      {9, 106, 176, 118, 13, 109, "Set other colors", BLUE}},
     {{80, 15}, {5, 60}, {178, 120}}},
};

class Menus : public vantor_param_test<menu_case> {
protected:
    int bar_x() const { return (GetParam().bar_button.x1 + GetParam().bar_button.x2) / 2; }
};

TEST_P(Menus, ItsButtonShowsPressedUntilTheReleaseThenTheBoxOpensOverIt) {
    const menu_case& m = GetParam();
    const item& b = m.bar_button;
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .move(bar_x(), 12)
                                                   .press()
                                                   .hold(10)
                                                   .snapshot(out.file("held.png"))
                                                   .release()
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    const frame held = read_snapshot(out.file("held.png"));
    expect_button(held, b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, DARKGRAY, button_look::pressed);
    EXPECT_EQ(at(held, m.box_x1, m.box_y1), BLUE);  // still the menu bar's frame: no box yet
    EXPECT_EQ(at(r.screen, m.box_x1, m.box_y1), WHITE);
}

TEST_P(Menus, OpensBelowTheMenuBarWithItsButtons) {
    const menu_case& m = GetParam();
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(bar_x(), 12).hold(10).text());
    ASSERT_TRUE(r.script_ran_out);
    expect_menu_box(r.screen, m.box_x1, m.box_y1, m.box_x2, m.box_y2);
    for (const item& b : m.items)
        expect_button(r.screen, b.x1, b.y1, b.x2, b.y2, b.tx, b.ty, b.label, b.colour, button_look::raised);
}

TEST_P(Menus, LeavingTheBoxWithoutAClickPutsBackExactlyWhatItCovered) {
    const menu_case& m = GetParam();
    temp_dir out;
    const run_result r = run_headless(minimal, hand_script()
                                                   .close_welcome_box()
                                                   .snapshot(out.file("before.png"))
                                                   .click(bar_x(), 12)
                                                   .snapshot(out.file("open.png"))
                                                   .move(400, 300)
                                                   .hold(10)
                                                   .text());
    ASSERT_TRUE(r.script_ran_out);
    EXPECT_EQ(at(read_snapshot(out.file("open.png")), m.box_x1, m.box_y1), WHITE);  // it was open
    expect_restored(read_snapshot(out.file("before.png")), r.screen, 0, 0, 639, 479);
}

TEST_P(Menus, APressOnTheTitleTheFrameOrTheFaceDoesNothing) {
    temp_dir out;
    hand_script s;
    s.close_welcome_box().click(bar_x(), 12).snapshot(out.file("open.png"));
    for (auto [x, y] : GetParam().dead_spots) s.click(x, y);
    const run_result r = run_headless(minimal, s.hold(10).text());
    ASSERT_TRUE(r.script_ran_out);
    expect_restored(read_snapshot(out.file("open.png")), r.screen, 0, 0, 639, 479);
}

std::string menu_name(const ::testing::TestParamInfo<menu_case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(CommandMenus, Menus, ::testing::ValuesIn(menus), menu_name);

const menu_case& menu_named(const std::string& name) {
    for (const menu_case& m : menus)
        if (name == m.name) return m;
    throw std::runtime_error("no menu " + name);
}

// The General and the Planet menu stop silently when there is no memory for the box:
// status 1, nothing on the console from the system itself, a line on standard error.
// (The Fleet menu's stop is its module's fatal error.)
class SilentMenus : public Menus {};

TEST_P(SilentMenus, NoMemoryForTheBoxEndsWithStatusOneAndALineOnStandardError) {
    std::ostringstream warnings;
    set_warning_stream(&warnings);
    fail_allocation(2);  // the welcome box takes the first
    const run_result r = run_headless(minimal, hand_script().close_welcome_box().click(bar_x(), 12).text());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.console, "looking for mouse\nmouse found\n");
    EXPECT_NE(warnings.str().find("memory"), std::string::npos) << warnings.str();
}

INSTANTIATE_TEST_SUITE_P(CommandMenus, SilentMenus, ::testing::Values(menu_named("General"), menu_named("Planet")),
                         menu_name);

// A command that ends, with either mouse button: what the box covered is as it was,
// and the pointer rests on the menu's button, shown.
struct command_end_case {
    const char* name;
    const char* menu;
    int command_y;
    const char* removed;  // a file taken out of the turn first, or null
    bool to_top_strip;    // the command repeats until the pointer is in the top strip
    int x1, y1, x2, y2;   // put back as it was when the command has ended
    int rest_x, rest_y;
};

void PrintTo(const command_end_case& c, std::ostream* out) { *out << c.name; }

const command_end_case command_ends[] = {
    // Without report.txt the reading ends at once, after the map's repaint: the whole
    // screen is as it was.
    {"ReadAReportWithoutReports", "General", 28, "report.txt", false, 0, 0, 639, 479, 80, 15},
    // Info asks again after each planet: its prompt is still on the menu bar.
    {"InfoOnAPlanetUntilTheTopStrip", "Planet", 28, nullptr, true, 75, 4, 241, 68, 150, 15},
};

class MenuCommandEnds : public vantor_param_test<command_end_case> {};

TEST_P(MenuCommandEnds, ThePointerRestsOnTheMenuButton) {
    const command_end_case& c = GetParam();
    const item& menu_button = menu_named(c.menu).bar_button;
    const int bar_x = (menu_button.x1 + menu_button.x2) / 2;
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        const minimal_turn turn;
        const snapshots shot;
        if (c.removed) std::filesystem::remove(turn.dir.file(c.removed));
        hand_script s;
        s.close_welcome_box().snapshot(shot.file("before")).click(bar_x, 12).click(bar_x, c.command_y, b);
        if (c.to_top_strip) s.move(300, 3);
        const run_result r = run_headless(turn.dir.path(), s.hold(10).text());
        ASSERT_TRUE(r.script_ran_out);
        expect_restored(shot["before"], r.screen, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(mouse_pointer().x(), c.rest_x);
        EXPECT_EQ(mouse_pointer().y(), c.rest_y);
        EXPECT_TRUE(mouse_pointer().visible());
    }
}

INSTANTIATE_TEST_SUITE_P(CommandMenus, MenuCommandEnds, ::testing::ValuesIn(command_ends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantor::test
