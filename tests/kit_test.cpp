// The kit's verbs: fills and outlines of a rectangle, a box closed, the pointer
// confined, the first button under a click, fixed text lines and the command bar.
#include <gtest/gtest.h>

#include "platform/surface.h"
#include "support/fixture.h"
#include "support/pixels.h"
#include "support/test_hand.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/command_bar.h"
#include "ui/mouse.h"
#include "ui/text_line.h"

namespace vantor::test {
namespace {

constexpr int backdrop = MAGENTA;

bool inside(const rect& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }
bool on_edge(const rect& r, int x, int y) {
    return inside(r, x, y) && (x == r.x1 || x == r.x2 || y == r.y1 || y == r.y2);
}

class Kit : public vantor_test {};

struct rect_case {
    rect r;
    int colour;
};

constexpr rect_case rect_cases[] = {
    {{0, 0, 639, 24}, LIGHTGRAY},  // the bar strip, from the screen's corner
    {{5, 26, 633, 424}, BLACK},
    {{580, 52, 615, 67}, YELLOW},
    {{300, 200, 300, 200}, WHITE},  // a single pixel
    {{620, 470, 639, 479}, RED},    // up to the far corner
};

TEST_F(Kit, FillColoursEveryPixelOfTheRectangleAndNothingElse) {
    for (const rect_case& c : rect_cases) {
        paint_screen(backdrop);
        fill(c.r, c.colour);
        for (int y = 0; y < screen_height; ++y)
            for (int x = 0; x < screen_width; ++x)
                ASSERT_EQ(screen_at(x, y), inside(c.r, x, y) ? c.colour : backdrop)
                    << x << "," << y << " filling " << c.r.x1 << "," << c.r.y1 << "-" << c.r.x2 << "," << c.r.y2;
    }
}

TEST_F(Kit, FillLeavesTheFillStyleAtItsColour) {
    paint_screen(backdrop);
    fill({10, 10, 20, 20}, GREEN);
    bar(30, 30, 40, 40);  // as the hand-written fills left it for the next bar
    EXPECT_EQ(screen_at(35, 35), GREEN);
}

TEST_F(Kit, OutlineColoursTheEdgeOnlyAndStaysTheDrawingColour) {
    for (const rect_case& c : rect_cases) {
        paint_screen(backdrop);
        outline(c.r, c.colour);
        for (int y = 0; y < screen_height; ++y)
            for (int x = 0; x < screen_width; ++x)
                ASSERT_EQ(screen_at(x, y), on_edge(c.r, x, y) ? c.colour : backdrop)
                    << x << "," << y << " outlining " << c.r.x1 << "," << c.r.y1 << "-" << c.r.x2 << "," << c.r.y2;
        EXPECT_EQ(get_color(), c.colour);
    }
}

TEST_F(Kit, CloseBoxPutsTheScreenBackReleasesTheBufferAndShowsThePointer) {
    test_hand& hand = install_test_hand();
    mouse_on();  // visible, as a box is opened from a command
    paint_screen(backdrop);
    out_text_xy(20, 20, "under the box");
    const frame before = screen();
    const rect r{10, 10, 200, 60};
    saved_area under(r);
    draw_four_line_box(r);
    hand.buttons = {1, 1, 0};  // still held from the click that closes it
    close_box(under);
    expect_restored(before, screen(), 0, 0, 639, 479);
    EXPECT_FALSE(under.held());
    EXPECT_EQ(saved_areas_held(), 0);
    EXPECT_TRUE(mouse_pointer().visible());
    EXPECT_EQ(hand.buttons.front(), 0) << "the release was not waited for";
}

TEST_F(Kit, ConfineKeepsThePointerInsideTheRectangleCornersIncluded) {
    test_hand& hand = install_test_hand();
    const rect r{535, 384, 634, 398};
    confine(r);
    const struct {
        int hand_x, hand_y, x, y;
    } cases[] = {
        {0, 0, 535, 384}, {639, 479, 634, 398}, {600, 390, 600, 390}, {535, 398, 535, 398}, {700, 100, 634, 384},
    };
    for (const auto& c : cases) {
        hand.move = {{c.hand_x, c.hand_y}};
        const REGS p = mouse_poll();
        EXPECT_EQ(p.cx, c.x) << "hand at " << c.hand_x << "," << c.hand_y;
        EXPECT_EQ(p.dx, c.y) << "hand at " << c.hand_x << "," << c.hand_y;
    }
    mouse_unlock();
}

// Three buttons in a row, the middle one overlapping the first by one column.
constexpr button row_of_buttons[] = {
    {{0, 0, 80, 11}, 10, 2, "One", BLUE},
    {{80, 0, 160, 11}, 90, 2, "Two", BLUE},
    {{161, 0, 240, 11}, 171, 2, "Three", BLUE},
};

TEST_F(Kit, ClickedIsTheFirstButtonOfTheTableUnderTheClick) {
    const struct {
        int x, y;
        int expected;  // index, -1 for none
    } cases[] = {
        {40, 5, 0}, {80, 11, 0},  // the shared column goes to the first in the table
        {81, 0, 1}, {160, 11, 1}, {161, 5, 2}, {240, 11, 2}, {241, 5, -1}, {40, 12, -1},
    };
    for (const auto& c : cases) {
        test_hand& hand = install_test_hand();
        hand.move = {{c.x, c.y}};
        REGS pass;
        pass.bx = left_button;
        const button* b = clicked(row_of_buttons, pass);
        if (c.expected < 0)
            EXPECT_EQ(b, nullptr) << c.x << "," << c.y;
        else
            EXPECT_EQ(b, &row_of_buttons[c.expected]) << c.x << "," << c.y;
    }
}

TEST_F(Kit, ClickedCountsTheButtonsOfThePassNotOfItsOwnPolls) {
    const struct {
        unsigned short pass_buttons;
        int held_now;
        bool clicked;
    } cases[] = {
        {left_button, 0, true},   // released since the pass's poll: still its click
        {right_button, 0, true},
        {0, left_button, false},  // pressed only in the position test's poll
        {4, 0, false},            // the middle button never counts
    };
    for (const auto& c : cases) {
        test_hand& hand = install_test_hand();
        hand.buttons = {c.held_now};
        hand.move = {{100, 5}};
        REGS pass;
        pass.bx = c.pass_buttons;
        EXPECT_EQ(clicked(row_of_buttons, pass) != nullptr, c.clicked) << "pass buttons " << c.pass_buttons;
    }
}

TEST_F(Kit, TextLinesAreDrawnInTheirColourWhereTheTableSays) {
    constexpr text_line lines[] = {{7, 5, "BB -> Battleships"}, {7, 15, "TT -> Troop Transports"}, {300, 240, "x"}};
    set_fill_style(SOLID_FILL, LIGHTGRAY);
    bar(0, 0, 639, 479);
    draw_text_lines(lines, BLUE);
    for (const text_line& l : lines) expect_text(screen(), l.x, l.y, l.text, BLUE, LIGHTGRAY);
    EXPECT_EQ(get_color(), BLUE);
}

TEST_F(Kit, TheCommandBarIsALightGreyStripWithDoneAndResetInTheTopRightCorner) {
    install_test_hand();
    paint_screen(backdrop);
    draw_command_bar();
    const frame& f = screen();
    expect_button(f, 561, 0, 638, 11, 580, 2, "Done", BLUE, button_look::raised);
    expect_button(f, 561, 12, 638, 23, 580, 14, "Reset", BLUE, button_look::raised);
    for (int x = 0; x <= 560; ++x)
        for (int y = 0; y <= 24; ++y) ASSERT_EQ(screen_at(x, y), LIGHTGRAY) << x << "," << y;
    for (int x = 0; x < screen_width; ++x) ASSERT_EQ(screen_at(x, 25), backdrop) << x;
}

TEST_F(Kit, ABarButtonIsPressedWithItsOwnPressedColourAndRaisedWithTheGivenOne) {
    test_hand& hand = install_test_hand();
    mouse_on();
    paint_screen(backdrop);
    const bar_button view{{0, 12, 80, 23}, 10, 14, "View", BLACK};
    button_up(face(view, CYAN));  // at rest, as its bar drew it
    frame pressed{};
    hand.buttons = {1, 0};
    hand.on_poll = [&] { pressed = screen(); };  // the wait for the release sees the pressed look
    show_press(view, CYAN);
    hand.on_poll = nullptr;
    expect_button(pressed, 0, 12, 80, 23, 10, 14, "View", BLACK, button_look::pressed);
    expect_button(screen(), 0, 12, 80, 23, 10, 14, "View", CYAN, button_look::raised);
    EXPECT_TRUE(mouse_pointer().visible());
}

}  // namespace
}  // namespace vantor::test
