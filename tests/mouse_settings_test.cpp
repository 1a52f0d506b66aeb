// The mouse settings dialog, opened with "Mouse" on the menu bar: the box, the
// knob that follows the hidden pointer, the speed a click gives the driver, and
// the screen put back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "program/vantor.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/pixels.h"
#include "support/test_support.h"
#include "ui/mouse_settings.h"

namespace vantor::test {
namespace {

// ---- The two rules of the value -----------------------------------------------------------

TEST(MouseSettingsValue, OpensWithTheHorizontalSpeedFromOneToAHundred) {
    // Pairs of driver speed and shown value. The speed is held to 1 to 100, so 101 shows 100 and 0
    // shows 1, and the two ends of a short must come out right too.
    const std::vector<std::pair<short, short>> cases = {{50, 50}, {1, 1},    {100, 100}, {101, 100},
                                                        {32767, 100}, {0, 1}, {-1, 1},     {-32768, 1}};
    for (const auto& [speed, shown] : cases) EXPECT_EQ(opening_value(speed), shown) << "speed " << speed;
}

// The floor of five belongs to applying, not to showing: the knob can read 4 while the driver is
// given 5. From 5 upwards the value passes unchanged.
TEST(MouseSettingsValue, AppliesAtLeastFive) {
    const std::vector<std::pair<short, short>> cases = {{1, 5}, {4, 5}, {5, 5}, {6, 6}, {53, 53}, {100, 100}};
    for (const auto& [shown, applied] : cases) EXPECT_EQ(applied_speed(shown), applied) << "shown " << shown;
}

// ---- What the screen shows ---------------------------------------------------------------

const std::string minimal = source_path("tests/fixtures/minimal");
constexpr int mouse_x = 250, mouse_y = 12;  // on the menu bar's "Mouse"

// The three numbers are compared as one value, so a check fails when just one of them is off.
struct driver_speed {
    int horizontal, vertical, threshold;
    bool operator==(const driver_speed&) const = default;
};
// Lets a failed comparison print the speeds as, for example, 37/80/7.
std::ostream& operator<<(std::ostream& out, const driver_speed& s) {
    return out << s.horizontal << "/" << s.vertical << "/" << s.threshold;
}

// What function 1Bh answers.
driver_speed read_back_speed() {
    // A local register block is used, so reading the speed does not disturb the shared one. The
    // casts make a word such as 0xFFD8 read as -40 and not as 65496.
    REGS r;
    r.ax = mouse_fn::read_speed;
    int33(r);
    return {static_cast<short>(r.bx), static_cast<short>(r.cx), static_cast<short>(r.dx)};
}

// The welcome box has to go first, or the click would not reach the menu bar. The script ends with
// the dialog open; callers add moves and the closing click. The move hands the built script to the
// caller while the temporary it came from still exists.
hand_script open_dialog() { return std::move(hand_script().close_welcome_box().click(mouse_x, mouse_y)); }

// The three outlines, black, white and dark grey outside in, from (245, 2)-(329, 143).
bool expect_dialog_box(const frame& f) {
    // A wrong pixel is reported with its place by the EXPECT lines; the result only sums up
    // whether the whole box was right.
    bool ok = true;
    const int colours[] = {BLACK, WHITE, DARKGRAY};
    for (int n = 0; n < 3; ++n) {
        // Each outline lies one pixel inside the one before. The last, with n = 2, is (247,
        // 4)-(327, 141), which leaves (248, 5)-(326, 140) for the grey face.
        const int x1 = 245 + n, y1 = 2 + n, x2 = 329 - n, y2 = 143 - n;
        for (int x = x1; x <= x2; ++x) {
            ok &= at(f, x, y1) == colours[n] && at(f, x, y2) == colours[n];
            EXPECT_EQ(at(f, x, y1), colours[n]) << "outline " << n << " top at x " << x;
            EXPECT_EQ(at(f, x, y2), colours[n]) << "outline " << n << " bottom at x " << x;
        }
        for (int y = y1; y <= y2; ++y) {
            ok &= at(f, x1, y) == colours[n] && at(f, x2, y) == colours[n];
            EXPECT_EQ(at(f, x1, y), colours[n]) << "outline " << n << " left at y " << y;
            EXPECT_EQ(at(f, x2, y), colours[n]) << "outline " << n << " right at y " << y;
        }
    }
    return ok;
}

// Every pixel inside the outlines and off the knob is the box's light grey: the
// knob leaves no trace where it was before.
void expect_grey_off_the_knob(const frame& f, int b) {
    int wrong = 0;
    for (int y = 5; y <= 140; ++y)
        for (int x = 248; x <= 326; ++x) {
            // The knob covers columns 250 to 324 and the 21 rows that end at b, so for b = 80 rows
            // 60 to 80 are left out of the check.
            const bool on_knob = x >= 250 && x <= 324 && y >= b - 20 && y <= b;
            // The old count is compared while the new one is stored, so at most five pixels are
            // reported but all wrong ones are counted, and the check after the loops still fails.
            if (!on_knob && at(f, x, y) != LIGHTGRAY && wrong++ < 5)
                ADD_FAILURE() << "(" << x << ", " << y << ") is " << at(f, x, y) << ", not light grey";
        }
    EXPECT_EQ(wrong, 0);
}

// The knob with bottom edge b, drawn from its definition: blue lines, the four
// bevels, the light grey face and the value in blue at (279, b - 13).
void expect_knob(const frame& f, int b, const std::string& value) {
    // All rows hang on b. With b = 80 the outer box spans rows 60 to 80, the inner one rows 65 to
    // 75, and the value starts at row 67.
    SCOPED_TRACE("knob with its bottom edge at " + std::to_string(b));
    for (int x = 250; x <= 324; ++x) {
        EXPECT_EQ(at(f, x, b - 20), BLUE) << "outer top at x " << x;
        EXPECT_EQ(at(f, x, b), BLUE) << "outer bottom at x " << x;
    }
    for (int y = b - 20; y <= b; ++y) {
        EXPECT_EQ(at(f, 250, y), BLUE) << "outer left at y " << y;
        EXPECT_EQ(at(f, 324, y), BLUE) << "outer right at y " << y;
    }
    for (int x = 260; x <= 314; ++x) {
        EXPECT_EQ(at(f, x, b - 15), BLUE) << "inner top at x " << x;
        EXPECT_EQ(at(f, x, b - 5), BLUE) << "inner bottom at x " << x;
    }
    for (int y = b - 15; y <= b - 5; ++y) {
        EXPECT_EQ(at(f, 260, y), BLUE) << "inner left at y " << y;
        EXPECT_EQ(at(f, 314, y), BLUE) << "inner right at y " << y;
    }
    // The corner lines run 10 across and 5 down: every second column is exact.
    for (int k = 0; k <= 5; ++k) {
        // Step 0 is the outer corner and step 5 the inner one: for the upper left, (250, b - 20)
        // and (260, b - 15).
        EXPECT_EQ(at(f, 250 + 2 * k, b - 20 + k), BLUE) << "upper-left corner line, step " << k;
        EXPECT_EQ(at(f, 250 + 2 * k, b - k), BLUE) << "lower-left corner line, step " << k;
        EXPECT_EQ(at(f, 324 - 2 * k, b - 20 + k), BLUE) << "upper-right corner line, step " << k;
        EXPECT_EQ(at(f, 324 - 2 * k, b - k), BLUE) << "lower-right corner line, step " << k;
    }
    struct bevel {
        const char* name;
        int colour;
        // Sample points that keep off the blue lines, and on the face off the digits too, so that
        // each one shows the fill alone.
        std::vector<std::pair<int, int>> points;  // (x, y - b)
    };
    const bevel bevels[] = {
        {"top", WHITE, {{265, -18}, {287, -19}, {287, -16}, {310, -17}, {256, -19}, {318, -19}}},
        {"left", LIGHTGRAY, {{255, -10}, {251, -10}, {259, -10}, {256, -15}, {256, -6}, {252, -17}}},
        {"bottom", DARKGRAY, {{300, -2}, {287, -1}, {287, -4}, {262, -3}, {312, -2}}},
        {"right", DARKGRAY, {{320, -10}, {315, -10}, {323, -10}, {318, -15}, {318, -6}}},
        {"face", LIGHTGRAY, {{261, -14}, {270, -10}, {313, -6}, {305, -14}}},
    };
    for (const bevel& v : bevels)
        for (const auto& [x, dy] : v.points)
            EXPECT_EQ(at(f, x, b + dy), v.colour) << v.name << " at (" << x << ", b" << dy << ")";
    expect_text(f, 279, b - 13, value, BLUE, LIGHTGRAY);
}

// The three results follow from the last row in hand_ys. It is held to 33 to 132 to give
// knob_bottom, shown is 133 less that row, and applied is shown raised to at least 5. Row 129
// gives 129, "4" and 5.
struct height_case {
    const char* name;
    std::vector<int> hand_ys;  // where the hand moves the pointer, one after the other
    int knob_bottom;
    const char* shown;
    int applied;
};
// Keeps the test runner from printing the parameter as raw bytes when a case fails.
void PrintTo(const height_case& c, std::ostream* out) { *out << c.name; }

class KnobHeight : public vantor_param_test<height_case> {};

// Two runs for each case. The first script stops while the dialog is open, so its last screen
// shows the knob; the second repeats the moves and clicks, so that the driver can be asked for the
// applied speed.
TEST_P(KnobHeight, TheKnobFollowsThePointerAndAClickAppliesItsValue) {
    const height_case& c = GetParam();
    hand_script shown = open_dialog();
    for (int y : c.hand_ys) shown.move(279, y);
    const run_result open = run_headless(minimal, shown.text());
    // The run must have ended because the script was used up. Had the program ended by itself, the
    // last screen would prove nothing about the dialog.
    ASSERT_TRUE(open.script_ran_out);
    expect_dialog_box(open.screen);
    expect_knob(open.screen, c.knob_bottom, c.shown);
    expect_grey_off_the_knob(open.screen, c.knob_bottom);

    // The first run was cut off inside the dialog, so the second must not inherit its state.
    reset_global_state();
    hand_script clicked = open_dialog();
    for (int y : c.hand_ys) clicked.move(279, y);
    // The button goes down where the last move left the pointer, so the value applied is the one
    // the first run showed.
    const run_result closed = run_headless(minimal, clicked.press().release().text());
    ASSERT_TRUE(closed.script_ran_out);
    // The one value goes to both directions and the threshold is 50: row 80 gives 53/53/50.
    EXPECT_EQ(read_back_speed(), (driver_speed{c.applied, c.applied, 50}));
}

// Rows 128 and 129 lie on either side of the floor of five, and rows 0 and 479 lie beyond the ends
// of the knob's travel. The last case sends the knob up and down first, so that grey left
// unpainted at an earlier place is found.
INSTANTIATE_TEST_SUITE_P(
    Heights, KnobHeight,
    testing::Values(height_case{"Top", {33}, 33, "100", 100},
                    height_case{"AboveTheTopIsTheTop", {0}, 33, "100", 100},
                    height_case{"Middle", {80}, 80, "53", 53},
                    height_case{"JustAboveFiveIsFive", {128}, 128, "5", 5},
                    height_case{"FourAppliesFive", {129}, 129, "4", 5},
                    height_case{"Bottom", {132}, 132, "1", 5},
                    height_case{"BelowTheBottomIsTheBottom", {479}, 132, "1", 5},
                    height_case{"UpAndDownLeavesNoTrail", {40, 125, 60, 61}, 61, "72", 72}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The speed it opens with ----------------------------------------------------------------

struct opening_case {
    const char* name;
    // Set in the driver before the program starts. Only the horizontal number decides what the
    // dialog shows: {37, 80, 7} opens at 37.
    driver_speed before;
    const char* shown;
    int applied;
};
void PrintTo(const opening_case& c, std::ostream* out) { *out << c.name; }

class OpeningSpeed : public vantor_param_test<opening_case> {};

TEST_P(OpeningSpeed, AClickWithoutMovingAppliesTheSpeedItOpenedWith) {
    const opening_case& c = GetParam();
    // The knob's rule turned round: 50 puts the bottom edge at row 83, 100 at row 33 and 1 at row
    // 132.
    const int b = 133 - std::stoi(c.shown);
    mouse_pointer().set_speed(c.before.horizontal, c.before.vertical, c.before.threshold);
    const run_result open = run_headless(minimal, open_dialog().text());
    ASSERT_TRUE(open.script_ran_out);
    expect_knob(open.screen, b, c.shown);
    expect_grey_off_the_knob(open.screen, b);
    // The first run stops with the dialog open, so the driver still holds the speed used while the
    // knob is moved, whatever the speed was before.
    EXPECT_EQ(read_back_speed(), (driver_speed{50, 50, 50})) << "while the dialog is open";

    reset_global_state();
    // Both runs need the same starting speed, so it is set again after the reset.
    mouse_pointer().set_speed(c.before.horizontal, c.before.vertical, c.before.threshold);
    const run_result closed = run_headless(minimal, open_dialog().press().release().text());
    ASSERT_TRUE(closed.script_ran_out);
    EXPECT_EQ(read_back_speed(), (driver_speed{c.applied, c.applied, 50}));
}

// 250/10/99 becomes 100/100/50 and 3/3/3 becomes 5/5/50, so the old vertical speed and threshold
// are gone after the click even when nothing was moved.
INSTANTIATE_TEST_SUITE_P(
    Speeds, OpeningSpeed,
    testing::Values(opening_case{"TheDefault", {50, 50, 50}, "50", 50},
                    opening_case{"VerticalAndThresholdFollow", {37, 80, 7}, "37", 37},
                    opening_case{"SlowIsRaisedToFive", {3, 3, 3}, "3", 5},
                    opening_case{"FastIsShownAsAHundred", {250, 10, 99}, "100", 100},
                    opening_case{"ZeroIsShownAsOne", {0, 0, 0}, "1", 5},
                    opening_case{"NegativeIsShownAsOne", {-40, -40, 50}, "1", 5},
                    opening_case{"MostNegativeIsShownAsOne", {-32768, 5, 50}, "1", 5}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Both buttons, and what is put back ---------------------------------------------

class MouseSettings : public vantor_test {};

TEST_F(MouseSettings, EitherButtonClosesTheDialog) {
    for (const mouse_button button : {mouse_button::left, mouse_button::right, mouse_button::both}) {
        SCOPED_TRACE(button_word(button));
        reset_global_state();
        // A run that only closes the welcome box gives the picture the screen must return to.
        const run_result before = run_headless(minimal, hand_script().close_welcome_box().text());
        reset_global_state();
        // The hold after the release gives the program time to put the screen back before the
        // script runs out. Row 100 stands for 133 - 100 = 33.
        const run_result r =
            run_headless(minimal, open_dialog().move(279, 100).press(button).release().hold(10).text());
        ASSERT_TRUE(r.script_ran_out);
        EXPECT_EQ(read_back_speed(), (driver_speed{33, 33, 50}));
        expect_restored(before.screen, r.screen, 0, 0, 639, 479);
    }
}

TEST_F(MouseSettings, TheScreenUnderTheBoxIsPutBackExactly) {
    // The sample turn's map lies under the box, planets and all.
    const std::string demo = source_path("examples/demo");
    const run_result before = run_headless(demo, hand_script().close_welcome_box().text());
    reset_global_state();
    // The knob is drawn at two heights before the click, so traces of either would show in the
    // comparison.
    const run_result r = run_headless(demo, open_dialog().move(279, 50).move(279, 120).click(279, 120).text());
    ASSERT_TRUE(r.script_ran_out);
    // The box's own area is compared first, which tells a fault under the box from one elsewhere
    // on the screen.
    expect_restored(before.screen, r.screen, 245, 2, 329, 143);
    expect_restored(before.screen, r.screen, 0, 0, 639, 479);
}

// The closing click is where the pointer is kept, below the menu bar: the main
// loop does not take it for a click on the button the hand is over.
TEST_F(MouseSettings, TheMainLoopDoesNotTakeTheClosingClick) {
    const run_result before = run_headless(minimal, hand_script().close_welcome_box().text());
    // Columns on the bar at row 12. "Exit" matters most: if its click were taken, the program
    // would end before the script does, and the checks on the script and the status would fail.
    const std::pair<const char*, int> bar_buttons[] = {{"Exit", 20}, {"Planet", 140}, {"Mouse", mouse_x},
                                                       {"Disk", 350}};
    for (const auto& [name, x] : bar_buttons) {
        SCOPED_TRACE(name);
        reset_global_state();
        // The hand goes to row 12 but the pointer is confined to rows 33 to 132, so it stops at
        // 33. The long hold gives the main loop many polls in which to act on a click it should
        // not have seen.
        const run_result r = run_headless(minimal, open_dialog().click(x, 12).hold(200).text());
        EXPECT_TRUE(r.script_ran_out) << "the program ended with status " << r.status;
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(read_back_speed(), (driver_speed{100, 100, 50}));  // the pointer held at y 33
        expect_restored(before.screen, r.screen, 0, 0, 639, 479);
    }
}

// The pointer at every poll while the box is on the screen, and after it.
struct pointer_seen {
    bool visible;
    int x, y, min_x, max_x, min_y, max_y;
    driver_speed speed;
};

// Recognised by pixels of the three outlines near two opposite corners. The live screen is read,
// because this is asked from the poll hook in the middle of a run.
bool dialog_on_screen() {
    return get_pixel(245, 2) == BLACK && get_pixel(246, 3) == WHITE && get_pixel(247, 4) == DARKGRAY &&
           get_pixel(329, 143) == BLACK && get_pixel(327, 141) == DARKGRAY;
}

TEST_F(MouseSettings, ThePointerIsHiddenConfinedAndAtSpeedFiftyWhileOpen) {
    // Any speed but 50 will do; it shows that the dialog itself sets the 50/50/50 found while it
    // is open.
    mouse_pointer().set_speed(10, 10, 10);  // slow before it opens
    std::vector<pointer_seen> open, after;
    const poll_hook watch = [&](const pointer_model& p) {
        const pointer_seen s{p.visible(),  p.x(),     p.y(),     p.min_x(),
                             p.max_x(),    p.min_y(), p.max_y(), {p.speed_x(), p.speed_y(), p.threshold()}};
        (dialog_on_screen() ? open : after).push_back(s);
        // Polls from before the dialog opened land in `after` as well. Emptying it at each sight
        // of the box leaves only those that follow the last sight.
        if (dialog_on_screen()) after.clear();  // only what comes after the box
    };
    // run_scripted is given no directory, so the test enters the turn's directory itself.
    in_directory here(minimal);
    // The moves try to leave the confinement on every side: right and below, then left and above,
    // then right once more at row 90.
    const run_result r = run_scripted(
        open_dialog().move(600, 400).move(0, 0).move(639, 90).press().release().hold(20).text(), vantor_main, 64,
        watch);
    ASSERT_TRUE(r.script_ran_out);
    ASSERT_FALSE(open.empty()) << "the box was never seen";
    for (const pointer_seen& s : open) {
        EXPECT_FALSE(s.visible);
        EXPECT_EQ(s.min_x, 250);
        EXPECT_EQ(s.max_x, 330);
        EXPECT_EQ(s.min_y, 33);
        EXPECT_EQ(s.max_y, 132);
        EXPECT_TRUE(s.x >= 250 && s.x <= 330 && s.y >= 33 && s.y <= 132) << s.x << ", " << s.y;
        EXPECT_EQ(s.speed, (driver_speed{50, 50, 50}));
    }
    // It comes back where the knob was, free over the whole screen, at the new speed.
    ASSERT_FALSE(after.empty());
    // The last move went to (639, 90) and was held to (330, 90). That row gives the value 133 - 90
    // = 43, and the pointer must come back at this place with the wide bounds restored.
    const pointer_seen& last = after.back();
    EXPECT_TRUE(last.visible);
    EXPECT_EQ(last.x, 330);
    EXPECT_EQ(last.y, 90);
    EXPECT_EQ(last.min_x, 0);
    EXPECT_EQ(last.max_x, 639);
    EXPECT_EQ(last.min_y, 0);
    EXPECT_EQ(last.max_y, 479);
    EXPECT_EQ(last.speed, (driver_speed{43, 43, 50}));
}

// No memory for either buffer: the program stops with status 1 and no console text;
// stderr has one line.
TEST_F(MouseSettings, NoMemoryIsASilentStop) {
    // The number says which allocation is made to fail, so an allocation added before these two
    // would shift both counts.
    const std::pair<const char*, int> buffers[] = {{"the box", 2}, {"the knob", 3}};  // the welcome box takes the first
    for (const auto& [name, nth] : buffers) {
        SCOPED_TRACE(name);
        reset_global_state();
        std::ostringstream warnings;
        set_warning_stream(&warnings);
        fail_allocation(nth);
        const run_result r = run_headless(minimal, open_dialog().move(279, 60).click(279, 60).text());
        // The stream lives only for this pass of the loop, so the pointer to it is taken back
        // before it is destroyed.
        set_warning_stream(nullptr);
        EXPECT_EQ(r.status, 1);
        // Here the program ends before the script does, the reverse of the other tests.
        EXPECT_FALSE(r.script_ran_out);
        // Just the two start-up lines: the reason for the stop goes to the warning stream and not
        // to the console.
        EXPECT_EQ(r.console, "looking for mouse\nmouse found\n");
        const std::string said = warnings.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("memory"), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace vantor::test
