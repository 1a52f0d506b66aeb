// The two click rules and the wait for a release, on a scripted hand.
#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/pixels.h"
#include "support/test_hand.h"
#include "ui/button.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"

namespace vantor::test {
namespace {

class ClickRules : public vantor_test {};
class PressButton : public vantor_test {};
class MenuBar : public vantor_test {};

// The value must be exactly 1 or 2. Both buttons (3) fail, and so does the left or right one
// together with the middle (5 and 6).
TEST_F(ClickRules, OneButtonHeldMeansExactlyLeftOrExactlyRight) {
    const struct { unsigned short bits; bool held; } cases[] = {
        {0, false}, {1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, false},
    };
    for (auto c : cases) EXPECT_EQ(one_button_held(c.bits), c.held) << c.bits;
}

// Here the low two bits decide and the rest are ignored: 5 is 4 + 1 and counts, while 4 alone does
// not.
TEST_F(ClickRules, LeftOrRightNeverCountsTheMiddleButtonAlone) {
    const struct { unsigned short bits; bool click; } cases[] = {
        {0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {5, true}, {6, true},
    };
    for (auto c : cases) EXPECT_EQ(left_or_right(c.bits), c.click) << c.bits;
}

constexpr rect target{100, 100, 120, 110};

TEST_F(ClickRules, TheMainLoopTakesTheButtonsOfItsOwnPositionPoll) {
    test_hand& hand = install_test_hand();
    hand.move = {{110, 105}};
    // One entry per poll: the poll below takes the 0, and the poll inside main_loop_click takes
    // the 1.
    hand.buttons = {0, 1};
    REGS pass = mouse_poll();           // up
    EXPECT_TRUE(main_loop_click(target));  // down in the position poll itself
    // The button is down by now, but menu_click judges by the block it is handed, which was filled
    // while the button was up.
    EXPECT_FALSE(menu_click(target, pass));
    EXPECT_EQ(regs.cx, 110);  // the wrappers' block holds that poll
    EXPECT_EQ(regs.dx, 105);
}

TEST_F(ClickRules, AMenuTakesTheButtonsOfThePollAtTheTopOfItsPass) {
    test_hand& hand = install_test_hand();
    hand.move = {{110, 105}};
    hand.buttons = {2, 0};
    const REGS pass = mouse_poll();  // the right button down
    EXPECT_TRUE(menu_click(target, pass));  // up by now, but the pass saw it down
    EXPECT_FALSE(main_loop_click(target));
}

// The cases include two opposite corners, which count as inside, and points one pixel beyond the
// left, right and bottom edges.
TEST_F(ClickRules, BothRulesNeedThePointerInsideTheRectangleCornersIncluded) {
    const struct { int x, y; bool inside; } cases[] = {
        {100, 100, true}, {120, 110, true}, {99, 105, false}, {121, 105, false}, {110, 111, false},
    };
    for (auto c : cases) {
        test_hand& hand = install_test_hand();
        hand.move = {{c.x, c.y}};
        hand.buttons = {1};
        const REGS pass = mouse_poll();
        EXPECT_EQ(menu_click(target, pass), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(main_loop_click(target), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(ClickRules, HidingWithItsOwnBlockWaitsForTheReleaseAndKeepsRegs) {
    test_hand& hand = install_test_hand();
    mouse_position(200, 14);  // regs: cx 200, dx 14
    // The hand stands away from (200, 14), so a poll that wrote into the shared regs would show in
    // the last two checks.
    hand.move = {{300, 300}};
    hand.buttons = {1, 1, 1, 0};
    const int counter = mouse_pointer().hide_counter();
    mouse_off_own();
    EXPECT_EQ(hand.polls, 4);
    EXPECT_EQ(mouse_pointer().hide_counter(), counter - 1);
    EXPECT_EQ(regs.cx, 200);
    EXPECT_EQ(regs.dx, 14);
}

TEST_F(PressButton, PressedUntilTheReleaseThenRaisedAndThePointerAsItWas) {
    test_hand& hand = install_test_hand();
    draw_menu_bar();
    mouse_on();  // shown
    const button& fleet = menu_bar[fleet_item];
    frame pressed{};
    hand.buttons = {1, 1, 1, 0};
    // Each poll overwrites the frame, so what stays is the screen at the fourth poll: the button
    // is still drawn pressed when its release is read.
    hand.on_poll = [&] { pressed = screen(); };
    press_button(fleet);
    EXPECT_EQ(hand.polls, 4);  // held three polls, released on the fourth
    expect_button(pressed, 176, 7, 225, 19, 181, 10, "Fleet", DARKGRAY, button_look::pressed);
    expect_button(screen(), 176, 7, 225, 19, 181, 10, "Fleet", BLUE, button_look::raised);
    EXPECT_TRUE(mouse_pointer().visible());
}

TEST_F(MenuBar, ThePromptFieldShowsAPromptAndTakesItAwayInTheFaceColour) {
    install_test_hand();
    draw_menu_bar();
    const frame blank = screen();
    show_prompt("Select sector", RED);
    expect_button(screen(), 389, 7, 634, 19, 394, 10, "Select sector", RED, button_look::raised);
    // The same text drawn in the face colour covers its own pixels, so a prompt must be taken away
    // with the text that was shown. The comparison takes in the whole 640 by 480 screen.
    show_prompt("Select sector", LIGHTGRAY);
    expect_restored(blank, screen(), 0, 0, 639, 479);
}

}  // namespace
}  // namespace vantor::test
