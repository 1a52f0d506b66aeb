// The sector picker on synthetic screens: distances and ties, the cancel strip,
// the buttons, where the click is read, and the five instances' drawings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "map/sector.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/pixels.h"
#include "support/test_support.h"
#include "ui/mouse.h"

namespace vantor::test {
namespace {

constexpr short fleet_colour = YELLOW, starbase_colour = LIGHTMAGENTA;

struct picker_screen {
    color_pairs colors{};

    explicit picker_screen(const map_tier& g = tier18) {
        store_geometry(colors, geometry_of(g));
        colors[33][0] = fleet_colour;
        colors[33][1] = starbase_colour;
        reset_surface();
    }
    int x(int i) const { return colors[45][0] * i + colors[47][0]; }
    int y(int j) const { return 479 - (colors[45][1] * j + colors[47][1]); }
    void candidate(int i, int j) const { put_pixel(x(i), y(j), WHITE); }
};

bool white_centre(const color_pairs&, short x, short y) { return get_pixel(x, y) == WHITE; }

// A cancellable pick among white grid points.
sector_pick test_pick(click_reading when = click_reading::after_hiding) {
    return {.prompt = "Select sector", .candidate_test = white_centre, .click = when};
}

void expect_chosen(const pick_result& r, const picker_screen& s, int i, int j) {
    ASSERT_EQ(r.status, pick_status::chosen);
    EXPECT_EQ(r.mx, i);
    EXPECT_EQ(r.my, j);
    EXPECT_EQ(r.sx, s.x(i));
    EXPECT_EQ(r.sy, s.y(j));
}

struct scan_case {
    const char* name;
    map_tier g;
    std::vector<std::pair<int, int>> candidates;
    int cx, cy;
    bool chosen;
    int i, j;
};

void PrintTo(const scan_case& c, std::ostream* out) { *out << c.name; }

class Scan : public vantor_param_test<scan_case> {};

TEST_P(Scan, NearestCandidateFirstMetWins) {
    const scan_case& c = GetParam();
    const picker_screen s(c.g);
    for (auto [i, j] : c.candidates) s.candidate(i, j);
    const pick_result r = scan_grid(s.colors, test_pick(), c.cx, c.cy);
    if (c.chosen) {
        expect_chosen(r, s, c.i, c.j);
    } else {
        EXPECT_EQ(r.status, pick_status::nothing_chosen);
    }
}

// Tier 18: grid point (i, j) at (30i + 25, 449 - 22j). Tier 45: (14i, 481 - 10j).
INSTANTIATE_TEST_SUITE_P(
    Distances, Scan,
    ::testing::Values(
        scan_case{"OnTheGridPoint", tier18, {{3, 5}, {5, 5}}, 175, 339, true, 5, 5},
        scan_case{"TieGoesToTheSmallerI", tier18, {{5, 5}, {3, 5}}, 145, 339, true, 3, 5},
        scan_case{"TieGoesToTheSmallerJ", tier18, {{4, 5}, {4, 3}}, 145, 361, true, 4, 3},
        scan_case{"DiagonalTie", tier18, {{5, 5}, {3, 3}}, 145, 361, true, 3, 3},
        scan_case{"NearestWhateverTheOrder", tier18, {{1, 1}, {10, 10}}, 320, 230, true, 10, 10},
        scan_case{"IndexZeroIsScanned", tier18, {{0, 0}, {2, 2}}, 20, 455, true, 0, 0},
        scan_case{"ExactlyAt639OnTheAxis", tier45, {{0, 20}}, 639, 281, false, 0, 0},
        scan_case{"At638OnTheAxis", tier45, {{0, 20}}, 638, 281, true, 0, 20},
        scan_case{"FarOffTheAxes", tier18, {{1, 18}}, 639, 479, false, 0, 0},
        scan_case{"NoCandidate", tier18, {}, 300, 300, false, 0, 0},
        scan_case{"ClickOnTheMenuBar", tier45, {{20, 45}, {20, 44}}, 283, 12, true, 20, 45}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scan, MapCellOfTheChosenGridPointInEveryTier) {
    for (const map_tier* tier : map_tiers) {
        const map_tier& g = *tier;
        for (auto [i, j] : std::vector<std::pair<int, int>>{{0, 0}, {g.n, g.n}, {7, 3}, {1, g.n}}) {
            const picker_screen s(g);
            const sector_pick every = sector_picks[range_origin_pick];
            // A click almost half a cell off the grid point, towards the middle of the screen.
            const int cx = s.x(i) + (s.x(i) < 320 ? 1 : -1) * (g.cw / 2 - 1);
            const int cy = s.y(j) + (s.y(j) < 240 ? 1 : -1) * (g.ch / 2 - 1);
            SCOPED_TRACE(testing::Message() << g.n << " cells, cell " << i << "," << j);
            expect_chosen(scan_grid(s.colors, every, cx, cy), s, i, j);
        }
    }
}

// Runs the picker under a scripted hand; the prompt field starts as the menu bar has it.
struct scripted_pick {
    pick_result result;
    run_result run;
};

scripted_pick run_picker(const picker_screen& s, const sector_pick& pick, hand_script steps,
                         int hold = 64, const std::function<void()>& before = {}) {
    scripted_pick p;
    p.run = run_scripted(steps.hold(100000).text(), [&] {
        if (before) before();
        p.result = sector_picker(s.colors, pick);
    }, hold);
    return p;
}

class Picker : public vantor_test {};

TEST_F(Picker, LeftAndRightButtonsPickAlike) {
    for (mouse_button button : {mouse_button::left, mouse_button::right, mouse_button::both}) {
        const picker_screen s;
        s.candidate(3, 5);
        s.candidate(5, 5);
        const scripted_pick p = run_picker(s, test_pick(), hand_script().click(170, 335, button));
        SCOPED_TRACE(button_word(button));
        EXPECT_FALSE(p.run.script_ran_out);
        expect_chosen(p.result, s, 5, 5);
        EXPECT_FALSE(mouse_pointer().visible());  // hidden after a scan
    }
}

TEST_F(Picker, TopStripCancelsBeforeAnyClick) {
    const picker_screen s;
    s.candidate(5, 5);
    const scripted_pick p = run_picker(s, test_pick(), hand_script().move(300, 200).move(300, 5));
    EXPECT_EQ(p.result.status, pick_status::cancelled);
    EXPECT_TRUE(mouse_pointer().visible());  // shown after a cancel
    EXPECT_EQ(at(p.run.screen, 175, 339), WHITE);  // nothing drawn
}

TEST_F(Picker, ClickInTheTopStripCancels) {
    const picker_screen s;
    s.candidate(5, 5);
    const scripted_pick p = run_picker(s, sector_picks[fleet_review_pick], hand_script().click(170, 0));
    EXPECT_EQ(p.result.status, pick_status::cancelled);
}

TEST_F(Picker, JustBelowTheStripIsNoCancel) {
    const picker_screen s;
    s.candidate(5, 5);
    const scripted_pick p = run_picker(s, test_pick(), hand_script().move(300, 6).hold(200).click(175, 339));
    expect_chosen(p.result, s, 5, 5);
}

TEST_F(Picker, RangeOriginIgnoresTheStripAndWaitsForAClick) {
    const picker_screen s;
    const scripted_pick p =
        run_picker(s, sector_picks[range_origin_pick], hand_script().move(300, 3).hold(300).click(300, 3));
    EXPECT_FALSE(p.run.script_ran_out);
    // Every grid point is a candidate: the nearest to (300, 3) is (9, 18) at (295, 53).
    expect_chosen(p.result, s, 9, 18);
}

TEST_F(Picker, ButtonHeldFromTheCommandsClickDoesNotEndTheWait) {
    const picker_screen s;
    s.candidate(3, 5);
    s.candidate(5, 5);
    // The command was started by a press at (3, 5) that is still held.
    const scripted_pick p =
        run_picker(s, test_pick(), hand_script().move(115, 339).press().hold(300).release().hold(50).click(175, 339), 64,
                   [] { while (!left_or_right(mouse_poll().bx)) {} });
    expect_chosen(p.result, s, 5, 5);
}

TEST_F(Picker, PromptIsRedWhileWaitingAndGoneAfterwards) {
    const picker_screen s;
    s.candidate(5, 5);
    frame during{};
    bool pressed = false;
    const run_result r = run_scripted(
        hand_script().move(175, 339).hold(100).click(175, 339).hold(1000).text(),
        [&] { sector_picker(s.colors, sector_picks[planet_info_pick]); }, 64,
        [&](const pointer_model& pointer) {
            pressed = pressed || pointer.buttons() != 0;
            if (!pressed) during = screen();
        });
    expect_text(during, 394, 10, "Select planet", RED, LIGHTGRAY);
    // Afterwards the face is plain light grey again.
    for (int y = 9; y <= 17; ++y)
        for (int x = 392; x <= 631; ++x) ASSERT_EQ(at(r.screen, x, y), LIGHTGRAY) << x << "," << y;
}

// Where the click is taken: with one poll per script step, the wait ends at A;
// the cancel test sees B, the poll before hiding C, the poll after the release D.
TEST_F(Picker, ClickPositionIsReadWhereTheInstanceSays) {
    const struct {
        click_reading when;
        int i;
    } cases[] = {{click_reading::end_of_wait, 1}, {click_reading::before_hiding, 3}, {click_reading::after_hiding, 4}};
    for (const auto& c : cases) {
        const picker_screen s;
        for (int i = 1; i <= 4; ++i) s.candidate(i, 5);
        hand_script drag;  // the points A, B, C and D are the four moves
        drag.move(55, 339).press().move(85, 339).move(115, 339).release().move(145, 339);
        const scripted_pick p = run_picker(s, test_pick(c.when), drag, 1);
        SCOPED_TRACE(c.i);
        expect_chosen(p.result, s, c.i, 5);
    }
}

// As a hand does it: down at one planet, dragged, up at another.
TEST_F(Picker, PlanetInfoTakesWhereTheButtonWentDownTheOthersWhereItCameUp) {
    const struct {
        pick_instance instance;
        int i;
    } cases[] = {{planet_info_pick, 3}, {fleet_review_pick, 5}, {range_origin_pick, 3}};
    for (const auto& c : cases) {
        const picker_screen s;
        for (int i : {3, 5}) {
            fleet_mark_shape(s.x(i), s.y(5), fleet_colour);      // a fleet
            put_pixel(s.x(i) + 2, s.y(5) - 2, WHITE);            // and a planet
        }
        const scripted_pick p =
            run_picker(s, sector_picks[c.instance], hand_script().move(115, 339).press().move(175, 339).release());
        SCOPED_TRACE(c.instance);
        expect_chosen(p.result, s, c.i, 5);
    }
}

TEST_F(Picker, RangeOriginLeavesTheSharedRegistersAlone) {
    const picker_screen s;
    const scripted_pick p = run_picker(s, sector_picks[range_origin_pick], hand_script().click(175, 339), 64, [] {
        mouse_unlock();  // leaves (0, 479) in regs, which the fleet list pins the pointer with
    });
    expect_chosen(p.result, s, 5, 5);
    EXPECT_EQ(regs.cx, 0);
    EXPECT_EQ(regs.dx, 479);
}

TEST_F(Picker, ReadAllReportsScansAroundThePointerWithoutAPrompt) {
    const picker_screen s;
    report_mark(s.x(3), s.y(5), WHITE);
    report_mark(s.x(5), s.y(5), WHITE);
    pick_result result;
    const run_result r = run_scripted(hand_script().move(170, 330).hold(1000).text(), [&] {
        result = pick_at_pointer(s.colors, sector_picks[report_filter_pick]);
    });
    expect_chosen(result, s, 5, 5);
    EXPECT_EQ(at(r.screen, s.x(5) - 4, s.y(5) - 4), LIGHTBLUE);
    EXPECT_EQ(at(r.screen, s.x(3) - 4, s.y(5) - 4), WHITE);
    EXPECT_EQ(at(r.screen, 400, 12), BLACK);  // no prompt field drawn
}

// The pixels of a fleet mark shape around (x, y): its four segments.
std::vector<std::pair<int, int>> mark_pixels(int x, int y) {
    std::vector<std::pair<int, int>> p;
    for (int d = -2; d <= 2; ++d) {
        p.push_back({x + d, y - 4});
        p.push_back({x + d, y + 4});
        p.push_back({x - 4, y + d});
        p.push_back({x + 4, y + d});
    }
    return p;
}

void expect_mark(int x, int y, int color) {
    for (auto [px, py] : mark_pixels(x, y)) EXPECT_EQ(get_pixel(px, py), color) << px << "," << py;
}

class Instances : public vantor_test {};

TEST_F(Instances, ReviewAFleet) {
    const picker_screen s;
    fleet_mark_shape(s.x(3), s.y(5), LIGHTBLUE);  // the highlight of the last pick
    fleet_mark_shape(s.x(5), s.y(5), fleet_colour);
    fleet_mark_shape(s.x(5), s.y(6), fleet_colour);
    put_pixel(s.x(5), s.y(6) + 4, BLACK);  // one middle missing: no fleet there
    const pick_result r = scan_grid(s.colors, sector_picks[fleet_review_pick], s.x(5), s.y(6));
    expect_chosen(r, s, 5, 5);
    expect_mark(s.x(3), s.y(5), fleet_colour);
    expect_mark(s.x(5), s.y(5), LIGHTBLUE);
}

TEST_F(Instances, ReviewAStarbase) {
    const picker_screen s;
    fleet_mark_shape(s.x(3), s.y(5), RED);  // the highlight of the last pick
    fleet_mark_shape(s.x(5), s.y(5), starbase_colour);
    fleet_mark_shape(s.x(7), s.y(5), fleet_colour);  // a fleet, not a starbase
    const pick_result r = scan_grid(s.colors, sector_picks[starbase_review_pick], s.x(7), s.y(5));
    expect_chosen(r, s, 5, 5);
    expect_mark(s.x(3), s.y(5), starbase_colour);
    expect_mark(s.x(5), s.y(5), RED);
    expect_mark(s.x(7), s.y(5), fleet_colour);
}

TEST_F(Instances, ReportFilterTakesWhiteOrLightBlueMarksAndHighlightsInLightBlue) {
    const picker_screen s;
    report_mark(s.x(3), s.y(5), LIGHTBLUE);
    report_mark(s.x(7), s.y(5), WHITE);
    report_mark(s.x(5), s.y(5), YELLOW);  // no report mark colour
    pick_result r = scan_grid(s.colors, sector_picks[report_filter_pick], s.x(5), s.y(5));
    expect_chosen(r, s, 3, 5);
    r = scan_grid(s.colors, sector_picks[report_filter_pick], s.x(6), s.y(5));
    expect_chosen(r, s, 7, 5);
    // The light-blue brackets: eight short lines at the corners.
    for (auto [dx, dy] : std::vector<std::pair<int, int>>{{-4, -4}, {-4, -2}, {-2, -4}, {4, -4}, {4, -2}, {2, -4},
                                                         {4, 4}, {4, 2}, {2, 4}, {-4, 4}, {-4, 2}, {-2, 4}})
        EXPECT_EQ(get_pixel(s.x(7) + dx, s.y(5) + dy), LIGHTBLUE) << dx << "," << dy;
    EXPECT_EQ(get_pixel(s.x(7), s.y(5) - 4), BLACK);
}

TEST_F(Instances, InfoOnAPlanetScansFromOneAndFramesTheChoice) {
    const picker_screen s;
    put_pixel(s.x(0) - 2, s.y(5) + 2, WHITE);    // a planet in column 0: never scanned
    put_pixel(s.x(1) - 2, s.y(5) + 2, CYAN);     // planets in (1, 5) and (2, 5)
    put_pixel(s.x(2) + 2, s.y(5) - 2, CYAN);
    set_color(LIGHTRED);
    rectangle(s.x(2) - 5, s.y(5) - 5, s.x(2) + 5, s.y(5) + 5);  // the last pick's frame
    const pick_result r = scan_grid(s.colors, sector_picks[planet_info_pick], s.x(0), s.y(5));
    expect_chosen(r, s, 1, 5);
    for (int d = -5; d <= 5; ++d) {
        EXPECT_EQ(get_pixel(s.x(1) + d, s.y(5) - 5), LIGHTRED);
        EXPECT_EQ(get_pixel(s.x(1) + 5, s.y(5) + d), LIGHTRED);
        EXPECT_EQ(get_pixel(s.x(2) + d, s.y(5) + 5), BLACK);
        EXPECT_EQ(get_pixel(s.x(2) - 5, s.y(5) + d), BLACK);
    }
    EXPECT_EQ(get_pixel(s.x(2) + 2, s.y(5) - 2), CYAN);  // the planet itself stays
}

TEST_F(Instances, RangeOriginTakesEveryGridPointAndDrawsNothing) {
    const picker_screen s(tier36);
    const pick_result r = scan_grid(s.colors, sector_picks[range_origin_pick], 0, 479);
    expect_chosen(r, s, 0, 0);  // (-5, 464)
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(get_pixel(x, y), BLACK);
}

}  // namespace
}  // namespace vantor::test
