// The two click rules and the wait for a release, on a scripted hand.
#include <gtest/gtest.h>

#include "test_hand.h"
#include "ui/button.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"

namespace vantor {
namespace {

using test::install_test_hand;
using test::test_hand;

TEST(ClickRules, OneButtonHeldMeansExactlyLeftOrExactlyRight) {
    const struct { unsigned short bits; bool held; } cases[] = {
        {0, false}, {1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, false},
    };
    for (auto c : cases) EXPECT_EQ(one_button_held(c.bits), c.held) << c.bits;
}

TEST(ClickRules, LeftOrRightNeverCountsTheMiddleButtonAlone) {
    const struct { unsigned short bits; bool click; } cases[] = {
        {0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {5, true}, {6, true},
    };
    for (auto c : cases) EXPECT_EQ(left_or_right(c.bits), c.click) << c.bits;
}

constexpr rect target{100, 100, 120, 110};

TEST(ClickRules, TheMainLoopTakesTheButtonsOfItsOwnPositionPoll) {
    test_hand& hand = install_test_hand();
    hand.move = {{110, 105}};
    hand.buttons = {0, 1};
    REGS pass = mouse_poll();           // up
    EXPECT_TRUE(main_loop_click(target));  // down in the position poll itself
    EXPECT_FALSE(menu_click(target, pass));
    EXPECT_EQ(regs.cx, 110);  // the wrappers' block holds that poll
    EXPECT_EQ(regs.dx, 105);
}

TEST(ClickRules, AMenuTakesTheButtonsOfThePollAtTheTopOfItsPass) {
    test_hand& hand = install_test_hand();
    hand.move = {{110, 105}};
    hand.buttons = {2, 0};
    const REGS pass = mouse_poll();  // the right button down
    EXPECT_TRUE(menu_click(target, pass));  // up by now, but the pass saw it down
    EXPECT_FALSE(main_loop_click(target));
}

TEST(ClickRules, BothRulesNeedThePointerInsideTheRectangleCornersIncluded) {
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

TEST(ClickRules, HidingWithItsOwnBlockWaitsForTheReleaseAndKeepsRegs) {
    test_hand& hand = install_test_hand();
    mouse_position(200, 14);  // regs: cx 200, dx 14
    hand.move = {{300, 300}};
    hand.buttons = {1, 1, 1, 0};
    const int counter = mouse_pointer().hide_counter();
    mouse_off_own();
    EXPECT_EQ(hand.polls, 4);
    EXPECT_EQ(mouse_pointer().hide_counter(), counter - 1);
    EXPECT_EQ(regs.cx, 200);
    EXPECT_EQ(regs.dx, 14);
}

TEST(PressButton, PressedUntilTheReleaseThenRaisedAndThePointerAsItWas) {
    test_hand& hand = install_test_hand();
    reset_surface();
    mouse_on();  // shown
    const button& fleet = menu_bar[fleet_item];
    hand.buttons = {1, 1, 1, 0};
    press_button(fleet);
    EXPECT_EQ(hand.polls, 4);  // held three polls, released on the fourth
    EXPECT_TRUE(mouse_pointer().visible());
    EXPECT_EQ(screen().pixel[7][fleet.box.x1 + 2], WHITE);  // the raised look's top edge
    EXPECT_EQ(screen().pixel[fleet.box.y2][fleet.box.x1 + 2], BLACK);
}

TEST(MenuBar, ThePromptFieldShowsAPromptAndTakesItAwayInTheFaceColour) {
    install_test_hand();
    reset_surface();
    draw_menu_bar();
    const frame blank = screen();
    show_prompt("Select sector", RED);
    EXPECT_EQ(screen().pixel[10 + 3][394 + 3], RED);  // a pixel of the 'S'
    show_prompt("Select sector", LIGHTGRAY);
    for (int y = 8; y <= 18; ++y)
        for (int x = 390; x <= 633; ++x) ASSERT_EQ(screen().pixel[y][x], blank.pixel[y][x]) << x << "," << y;
}

}  // namespace
}  // namespace vantor
