#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "platform/font8x8.h"
#include "platform/surface.h"
#include "support/test_hand.h"
#include "ui/button.h"
#include "ui/mouse.h"

namespace vantor {
namespace {

constexpr int x1 = 10, y1 = 10, x2 = 60, y2 = 22, tx = 16, ty = 13;
constexpr int backdrop = MAGENTA;

using point = std::pair<int, int>;

std::set<point> segment(int ax, int ay, int bx, int by) {
    std::set<point> s;
    const int n = std::max(std::abs(bx - ax), std::abs(by - ay));
    for (int i = 0; i <= n; ++i)  // the outline's lines are straight or at 45 degrees
        s.insert({ax + (bx - ax) * i / n, ay + (by - ay) * i / n});
    return s;
}

std::set<point> light_part() {
    std::set<point> s;
    for (auto seg : {segment(x1 + 2, y2, x1, y2 - 2), segment(x1, y2 - 2, x1, y1 + 2),
                     segment(x1, y1 + 2, x1 + 2, y1), segment(x1 + 2, y1, x2 - 2, y1),
                     segment(x2 - 2, y1, x2, y1 + 2)})
        s.insert(seg.begin(), seg.end());
    return s;
}

std::set<point> dark_part() {
    std::set<point> s;
    for (auto seg : {segment(x2, y1 + 2, x2, y2 - 2), segment(x2, y2 - 2, x2 - 2, y2),
                     segment(x2 - 2, y2, x1 + 2, y2)})
        s.insert(seg.begin(), seg.end());
    return s;
}

bool glyph_pixel(const char* text, int lx, int ly, int x, int y) {
    const int col = x - lx, row = y - ly;
    if (row < 0 || row >= 8 || col < 0 || col >= 8 * int(std::strlen(text))) return false;
    const auto ch = static_cast<unsigned char>(text[col / 8]);
    return font8x8[ch][row] & (0x80 >> (col % 8));
}

bool corner_outside_the_cut(int x, int y) {
    const int dx = std::min(x - x1, x2 - x), dy = std::min(y - y1, y2 - y);
    return dx + dy < 2;
}

// The look as the button's definition gives it, pixel by pixel.
int expected(bool pressed, const char* label, int label_colour, int x, int y) {
    if (corner_outside_the_cut(x, y)) return backdrop;
    if (dark_part().count({x, y})) return pressed ? WHITE : BLACK;
    if (light_part().count({x, y})) return pressed ? DARKGRAY : WHITE;
    const int lx = pressed ? tx + 1 : tx, ly = pressed ? ty + 1 : ty;
    if (label && glyph_pixel(label, lx, ly, x, y)) return label_colour;
    return LIGHTGRAY;
}

class Button : public ::testing::Test {
protected:
    test::test_hand* hand = nullptr;
    void SetUp() override {
        hand = &test::install_test_hand();
        reset_surface();
        set_viewport(0, 0, 639, 479, false);
        set_fill_style(SOLID_FILL, backdrop);
        bar(0, 0, 100, 40);
    }
    void expect_look(bool pressed, const char* label, int colour) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                ASSERT_EQ(screen().pixel[y][x], expected(pressed, label, colour, x, y))
                    << (pressed ? "pressed" : "raised") << " at " << x << "," << y;
        EXPECT_EQ(screen().pixel[y1 - 1][x1], backdrop);
        EXPECT_EQ(screen().pixel[y2 + 1][x2], backdrop);
    }
};

TEST_F(Button, RaisedLookPixelByPixel) {
    button_up(x1, y1, x2, y2, tx, ty, "Exit", BLUE);
    expect_look(false, "Exit", BLUE);
    EXPECT_EQ(get_color(), BLACK);
}

TEST_F(Button, NoLabelShowsOnlyFaceAndOutline) {
    button_up(x1, y1, x2, y2, tx, ty, nullptr, BLUE);
    expect_look(false, nullptr, BLUE);
}

TEST_F(Button, PressedOverRaisedKeepsTheRingAndLeavesNoTraceOfTheRaisedLabel) {
    button_up(x1, y1, x2, y2, tx, ty, "Reset", BLUE);
    button_down(x1, y1, x2, y2, tx, ty, "Reset", BLUE);
    expect_look(true, "Reset", BLUE);
    EXPECT_EQ(get_color(), BLACK);  // the background colour
}

TEST_F(Button, RaisedOverPressedLeavesNoTraceOfTheShiftedLabel) {
    button_up(x1, y1, x2, y2, tx, ty, "Mouse", BLUE);
    button_down(x1, y1, x2, y2, tx, ty, "Mouse", DARKGRAY);
    button_up(x1, y1, x2, y2, tx, ty, "Mouse", BLUE);
    expect_look(false, "Mouse", BLUE);
}

TEST_F(Button, PressedLookWaitsForTheRelease) {
    hand->buttons = {1, 1, 1, 0};
    button_down(x1, y1, x2, y2, tx, ty, "Exit", DARKGRAY);
    EXPECT_EQ(hand->polls, 4);
}

TEST_F(Button, PressedLookDoesNotWaitWhenBothButtonsAreHeld) {
    hand->buttons = {3};
    button_down(x1, y1, x2, y2, tx, ty, "Exit", DARKGRAY);
    EXPECT_EQ(hand->polls, 1);
}

TEST_F(Button, DownThenUpLeavesThePointerAsItWas) {
    for (bool shown : {true, false}) {
        SetUp();
        mouse_on();  // after the reset: shown
        if (!shown) mouse_off();
        button_down(x1, y1, x2, y2, tx, ty, "Exit", DARKGRAY);
        EXPECT_FALSE(mouse_pointer().visible());
        button_up(x1, y1, x2, y2, tx, ty, "Exit", BLUE);
        EXPECT_EQ(mouse_pointer().visible(), shown);
    }
}

TEST_F(Button, RaisedAloneShowsAPointerHiddenOneLevel) {
    mouse_on();
    mouse_off();
    button_up(x1, y1, x2, y2, tx, ty, "Exit", BLUE);
    EXPECT_TRUE(mouse_pointer().visible());
    button_up(x1, y1, x2, y2, tx, ty, "Exit", BLUE);
    EXPECT_TRUE(mouse_pointer().visible());
}

TEST_F(Button, DrawingLeavesTheSharedRegistersAlone) {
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
