/*
 * Draws one small button on a painted patch of screen and compares the pixels, the pointer's
 * visibility and the number of mouse polls with what the raised and pressed looks call for. The
 * fixture resets the shared state, installs a scripted hand that answers the polls and paints the
 * backdrop before each test. The two calls work as a pair: button_down hides the pointer and waits
 * on the mouse button, button_up brings the pointer back by one level.
 */
#include <gtest/gtest.h>

#include "platform/surface.h"
#include "support/fixture.h"
#include "support/pixels.h"
#include "support/test_hand.h"
#include "ui/button.h"
#include "ui/mouse.h"

namespace vantor {
namespace {

constexpr int x1 = 10, y1 = 10, x2 = 60, y2 = 22, tx = 16, ty = 13;
constexpr int backdrop = MAGENTA;

using test::button_look;

class Button : public test::vantor_test {
protected:
    test::test_hand* hand = nullptr;
    void SetUp() override {
        vantor_test::SetUp();
        hand = &test::install_test_hand();
        set_viewport(0, 0, 639, 479, false);
        set_fill_style(SOLID_FILL, backdrop);
        // The patch reaches past the button on all four sides, so that the cut corners and the
        // pixels just outside have a known colour.
        bar(0, 0, 100, 40);
    }
    // The look as the button's definition gives it, pixel by pixel; around it and
    // outside its cut corners the backdrop stays.
    void expect_look(button_look look, const char* label, int colour) {
        test::expect_button(screen(), x1, y1, x2, y2, tx, ty, label, colour, look);
        for (auto [x, y] : test::cut_corner_pixels(x1, y1, x2, y2))
            EXPECT_EQ(screen().pixel[y][x], backdrop) << "cut corner at " << x << "," << y;
        EXPECT_EQ(screen().pixel[y1 - 1][x1], backdrop);
        EXPECT_EQ(screen().pixel[y2 + 1][x2], backdrop);
    }
};

TEST_F(Button, RaisedLookPixelByPixel) {
    button_up(x1, y1, x2, y2, tx, ty, "Exit", BLUE);
    expect_look(button_look::raised, "Exit", BLUE);
    EXPECT_EQ(get_color(), BLACK);
}

TEST_F(Button, NoLabelShowsOnlyFaceAndOutline) {
    button_up(x1, y1, x2, y2, tx, ty, nullptr, BLUE);
    expect_look(button_look::raised, nullptr, BLUE);
}

TEST_F(Button, PressedOverRaisedKeepsTheRingAndLeavesNoTraceOfTheRaisedLabel) {
    button_up(x1, y1, x2, y2, tx, ty, "Reset", BLUE);
    button_down(x1, y1, x2, y2, tx, ty, "Reset", BLUE);
    expect_look(button_look::pressed, "Reset", BLUE);
    EXPECT_EQ(get_color(), BLACK);  // the background colour
}

TEST_F(Button, RaisedOverPressedLeavesNoTraceOfTheShiftedLabel) {
    button_up(x1, y1, x2, y2, tx, ty, "Mouse", BLUE);
    button_down(x1, y1, x2, y2, tx, ty, "Mouse", DARKGRAY);
    button_up(x1, y1, x2, y2, tx, ty, "Mouse", BLUE);
    expect_look(button_look::raised, "Mouse", BLUE);
}

TEST_F(Button, PressedLookWaitsForTheRelease) {
    // Three polls find the left button held and the fourth finds it released, which ends the wait.
    hand->buttons = {1, 1, 1, 0};
    button_down(x1, y1, x2, y2, tx, ty, "Exit", DARKGRAY);
    EXPECT_EQ(hand->polls, 4);
}

TEST_F(Button, PressedLookDoesNotWaitWhenBothButtonsAreHeld) {
    // 3 has both button bits set, and the first poll already ends the wait.
    hand->buttons = {3};
    button_down(x1, y1, x2, y2, tx, ty, "Exit", DARKGRAY);
    EXPECT_EQ(hand->polls, 1);
}

TEST_F(Button, DownThenUpLeavesThePointerAsItWas) {
    for (bool shown : {true, false}) {
        // The second pass needs the state of a fresh test, so the fixture is set up again by hand.
        SetUp();
        mouse_on();  // after the reset: shown
        if (!shown) mouse_off();
        button_down(x1, y1, x2, y2, tx, ty, "Exit", DARKGRAY);
        EXPECT_FALSE(mouse_pointer().visible());
        button_up(x1, y1, x2, y2, tx, ty, "Exit", BLUE);
        // A pointer hidden once is two levels down after button_down and one level down after
        // button_up, so it stays hidden.
        EXPECT_EQ(mouse_pointer().visible(), shown);
    }
}

TEST_F(Button, RaisedAloneShowsAPointerHiddenOneLevel) {
    mouse_on();
    mouse_off();
    // No button_down came before, so the level taken away here is the one mouse_off added.
    button_up(x1, y1, x2, y2, tx, ty, "Exit", BLUE);
    EXPECT_TRUE(mouse_pointer().visible());
    button_up(x1, y1, x2, y2, tx, ty, "Exit", BLUE);
    EXPECT_TRUE(mouse_pointer().visible());
}

TEST_F(Button, DrawingLeavesTheSharedRegistersAlone) {
    // Distinct values in the registers where a poll leaves buttons, column and row. button_down
    // polls the mouse itself and must not overwrite them.
    regs.bx = 1;
    regs.cx = 222;
    regs.dx = 333;
    button_down(x1, y1, x2, y2, tx, ty, "Exit", DARKGRAY);
    button_up(x1, y1, x2, y2, tx, ty, "Exit", BLUE);
    EXPECT_EQ(regs.bx, 1);
    EXPECT_EQ(regs.cx, 222);
    EXPECT_EQ(regs.dx, 333);
}

}  // namespace
}  // namespace vantor
