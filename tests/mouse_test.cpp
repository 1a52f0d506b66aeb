/*
 * Checks the mouse driver's functions as reached through int33, and the wrappers that the program
 * calls. A test hand stands in for the real mouse: its lists of buttons and moves are taken up as
 * the driver is polled, and it counts the polls. The driver tests use register blocks of their
 * own, while the wrappers share the global `regs`, whose contents carry over from one wrapper to
 * the next. The order of calls within a wrapper test therefore matters.
 */
#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/test_hand.h"
#include "ui/mouse.h"

namespace vantor {
namespace {

using test::install_test_hand;
using test::test_hand;

class MouseDriver : public test::vantor_test {};
class MouseWrappers : public test::vantor_test {};

// ax picks the driver function and the other registers carry its arguments; the block comes back
// with the answers in it.
REGS call(unsigned short ax, unsigned short bx = 0, unsigned short cx = 0, unsigned short dx = 0) {
    REGS r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    int33(r);
    return r;
}

TEST_F(MouseDriver, ResetAnswersWhetherThereIsAMouseAndHidesThePointer) {
    test_hand& hand = install_test_hand();
    EXPECT_EQ(call(0).ax, 0xFFFF);
    EXPECT_EQ(mouse_pointer().hide_counter(), -1);
    hand.mouse = false;
    EXPECT_EQ(call(0).ax, 0);
}

TEST_F(MouseDriver, ShowNeverRaisesTheCounterAboveZero) {
    install_test_hand();
    // The counter stops at 0, so the second show adds nothing. Two hides then take it to -2; one
    // show leaves -1, still hidden, and the next brings it back to 0.
    call(1);
    call(1);
    EXPECT_EQ(mouse_pointer().hide_counter(), 0);
    EXPECT_TRUE(mouse_pointer().visible());
    call(2);
    call(2);
    EXPECT_FALSE(mouse_pointer().visible());
    call(1);
    EXPECT_FALSE(mouse_pointer().visible());  // nested hides need as many shows
    call(1);
    EXPECT_TRUE(mouse_pointer().visible());
}

TEST_F(MouseDriver, PollReportsButtonsAndPosition) {
    test_hand& hand = install_test_hand();
    hand.buttons = {5};
    hand.move = {{123, 456}};
    const REGS r = call(3);
    EXPECT_EQ(r.bx, 5);
    EXPECT_EQ(r.cx, 123);
    EXPECT_EQ(r.dx, 456);
}

TEST_F(MouseDriver, ConfinementIsInclusiveAndMovesThePointerInside) {
    install_test_hand();
    // The pointer starts outside the bounds to come. Setting columns 100 to 200 pulls 600 back to
    // 200, and rows 50 to 60 pull 400 back to 60.
    call(4, 0, 600, 400);
    call(7, 0, 100, 200);
    call(8, 0, 50, 60);
    REGS r = call(3);
    EXPECT_EQ(r.cx, 200);
    EXPECT_EQ(r.dx, 60);
    call(4, 0, 100, 50);  // the corners themselves are allowed
    r = call(3);
    EXPECT_EQ(r.cx, 100);
    EXPECT_EQ(r.dx, 50);
    call(4, 0, 0xFFFF, 0xFFFF);  // -1, -1: kept inside
    r = call(3);
    EXPECT_EQ(r.cx, 100);
    EXPECT_EQ(r.dx, 50);
    // The two ends are put in order, giving 250 to 300, and the pointer at column 100 is moved up
    // to 250.
    call(7, 0, 300, 250);  // bounds given the wrong way round
    EXPECT_EQ(mouse_pointer().min_x(), 250);
    EXPECT_EQ(mouse_pointer().max_x(), 300);
    EXPECT_EQ(call(3).cx, 250);
}

TEST_F(MouseDriver, SpeedReadsBackAsSet) {
    install_test_hand();
    call(0x1A, 17, 23, 50);
    const REGS r = call(0x1B);
    EXPECT_EQ(r.bx, 17);
    EXPECT_EQ(r.cx, 23);
    EXPECT_EQ(r.dx, 50);
}

// What each wrapper leaves in the shared register block.
TEST_F(MouseWrappers, LeaveTheRegistersTheirCallersRelyOn) {
    test_hand& hand = install_test_hand();
    // mouse_box takes the 2 and mouse_off the 0, which lets mouse_off return after one poll.
    hand.buttons = {2, 0};
    hand.move = {{30, 40}};
    EXPECT_EQ(mouse_box(0, 0, 639, 479), 1);
    EXPECT_EQ(regs.bx, 2);
    EXPECT_EQ(regs.cx, 30);
    EXPECT_EQ(regs.dx, 40);

    mouse_off();
    EXPECT_EQ(regs.bx, 0);
    EXPECT_EQ(regs.cx, 30);
    EXPECT_EQ(regs.dx, 40);

    // 77 is a marker: the wrappers from here on do not poll, so bx must still hold it after each
    // one.
    regs.bx = 77;
    mouse_position(200, 14);
    EXPECT_EQ(regs.bx, 77);
    EXPECT_EQ(regs.cx, 200);
    EXPECT_EQ(regs.dx, 14);

    // The row bounds are what remains in cx and dx, here 20 and 400; after mouse_unlock they are 0
    // and 479.
    mouse_lock(10, 20, 300, 400);
    EXPECT_EQ(regs.bx, 77);
    EXPECT_EQ(regs.cx, 20);
    EXPECT_EQ(regs.dx, 400);

    mouse_unlock();
    EXPECT_EQ(regs.bx, 77);
    EXPECT_EQ(regs.cx, 0);
    EXPECT_EQ(regs.dx, 479);

    mouse_on();
    EXPECT_EQ(regs.bx, 77);
    EXPECT_EQ(regs.cx, 0);
    EXPECT_EQ(regs.dx, 479);
}

TEST_F(MouseWrappers, MouseBoxIsInclusiveAndUnsigned) {
    test_hand& hand = install_test_hand();
    // The bounds are shorts but compared as unsigned words, where -1 is 65535. As a left bound it
    // shuts out column 0; as a right or lower bound it lets every place through.
    struct { int x, y; short x1, y1, x2, y2; int inside; } cases[] = {
        {49, 19, 7, 7, 49, 19, 1},    // right and bottom edges are inside
        {7, 7, 7, 7, 49, 19, 1},
        {50, 19, 7, 7, 49, 19, 0},
        {30, 10, 49, 7, 7, 19, 0},    // x1 > x2 never answers 1
        {0, 0, -1, 0, 639, 479, 0},   // a negative left bound is a huge one
        {639, 479, 0, 0, -1, -1, 1},  // and a negative right bound takes everything
    };
    for (auto c : cases) {
        hand.move = {{c.x, c.y}};
        EXPECT_EQ(mouse_box(c.x1, c.y1, c.x2, c.y2), c.inside)
            << c.x << "," << c.y << " in " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    }
}

TEST_F(MouseWrappers, MouseOffWaitsOnlyWhileExactlyLeftOrRightIsHeld) {
    struct { int held; bool waits; } cases[] = {{0, false}, {1, true}, {2, true}, {3, false},
                                                {4, false}, {5, false}, {6, false}, {7, false}};
    for (auto c : cases) {
        test_hand& hand = install_test_hand();
        // Three polls with the buttons held, then one with none. A wait uses all four; without one
        // the first poll is the only one. Both buttons together, 3, do not make it wait.
        hand.buttons = {c.held, c.held, c.held, 0};
        mouse_off();
        EXPECT_EQ(hand.polls, c.waits ? 4 : 1) << "buttons " << c.held;
    }
}

TEST_F(MouseWrappers, AllZeroLockPinsWhereTheLastWrapperLeftThePointer) {
    install_test_hand();
    mouse_unlock();
    // With four zeros the pointer is pinned at the cx and dx left in the shared registers.
    // mouse_unlock left 0 and 479 there, so the place is (0, 479) and not (0, 0).
    mouse_lock(0, 0, 0, 0);
    EXPECT_EQ(mouse_pointer().x(), 0);
    EXPECT_EQ(mouse_pointer().y(), 479);

    mouse_unlock();
    mouse_position(200, 14);
    mouse_lock(0, 0, 0, 0);
    test_hand& hand = static_cast<test_hand&>(current_backend());
    hand.move = {{500, 300}};  // the hand moves; the pinned pointer does not
    // The bounds do not matter here; the call is made for its poll, which takes up the hand's
    // move.
    mouse_box(0, 0, 0, 0);
    EXPECT_EQ(regs.cx, 200);
    EXPECT_EQ(regs.dx, 14);
}

TEST_F(MouseWrappers, TwoShowsAfterOneHideShowAndOneHideHidesAgain) {
    install_test_hand();
    // The counter runs -1, 0, -1, 0, 0: the extra show is lost, so the single hide at the end is
    // enough.
    mouse_on();  // after the reset the pointer is hidden once
    mouse_off();
    mouse_on();
    mouse_on();
    EXPECT_TRUE(mouse_pointer().visible());
    mouse_off();
    EXPECT_FALSE(mouse_pointer().visible());
}

}  // namespace
}  // namespace vantor
