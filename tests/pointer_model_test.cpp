// How the pointer takes relative motion from a real hand. Confinement, jumps and
// the hide counter through the driver calls are in mouse_test.cpp.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/sdl/hand_tracker.h"

namespace vantor {
namespace {

pointer_model at(int x, int y) {
    pointer_model p;
    p.move_absolute(x, y);
    return p;
}

struct speed_case {
    int speed;
    std::vector<int> counts;  // successive moves of the hand
    int moved;                // pixels the pointer moved in all

    friend std::ostream& operator<<(std::ostream& out, const speed_case& c) {
        out << "speed " << c.speed << ", counts";
        for (const int n : c.counts) out << " " << n;
        return out;
    }
};

class PointerSpeed : public testing::TestWithParam<speed_case> {};

TEST_P(PointerSpeed, ScalesTheHandBySpeedOverFifty) {
    const speed_case c = GetParam();
    for (const bool vertical : {false, true}) {
        pointer_model p = at(300, 200);
        p.set_speed(vertical ? 50 : c.speed, vertical ? c.speed : 50, 50);
        for (const int n : c.counts) p.move_relative(vertical ? 0 : n, vertical ? n : 0);
        EXPECT_EQ(p.x(), 300 + (vertical ? 0 : c.moved));
        EXPECT_EQ(p.y(), 200 + (vertical ? c.moved : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, PointerSpeed,
    testing::Values(speed_case{50, {7}, 7}, speed_case{50, {-7, 2}, -5},
                    speed_case{25, {1}, 0},            // half a pixel is kept...
                    speed_case{25, {1, 1}, 1},         // ...and counts with the next
                    speed_case{25, {3, 1, 1, 1}, 3},   // 6 counts at half speed
                    speed_case{25, {-1, -1}, -1},      // the same to the left
                    speed_case{100, {3}, 6}, speed_case{100, {-2, 1}, -2}));

TEST(PointerSpeed, EachAxisHasItsOwn) {
    pointer_model p = at(300, 200);
    p.set_speed(25, 100, 50);
    p.move_relative(4, 4);
    EXPECT_EQ(p.x(), 302);
    EXPECT_EQ(p.y(), 208);
}

TEST(PointerConfinement, StopsTheHandAtTheEdgeAndTheWayBackIsAtOnce) {
    pointer_model p = at(150, 150);
    p.confine_x(100, 200);
    p.move_relative(80, 0);
    EXPECT_EQ(p.x(), 200);
    p.move_relative(-1, 0);
    EXPECT_EQ(p.x(), 199);
}

TEST(PointerWarp, ForgetsTheHalfPixelOfTheHand) {
    pointer_model p;
    p.set_speed(25, 25, 50);
    p.move_relative(1, 1);
    p.warp(100, 100);
    p.move_relative(1, 1);
    EXPECT_EQ(p.x(), 100);
    EXPECT_EQ(p.y(), 100);
}

// The window's hand: the pointer follows it and the system cursor is put back
// on the pointer whenever the driver makes them part.
class Hand : public testing::Test {
protected:
    void move(int x, int y, bool can_warp = true) {
        hand.hand_at({x, y}, can_warp, pointer);
        if (const auto to = hand.warp_to(pointer)) hand.warped(*to);
    }
    std::optional<screen_point> hand_at(int x, int y, bool can_warp = true) {
        hand.hand_at({x, y}, can_warp, pointer);
        return hand.warp_to(pointer);
    }
    screen_point where() const { return {pointer.x(), pointer.y()}; }

    pointer_model pointer;
    hand_tracker hand;
};

TEST_F(Hand, ComingOntoThePictureBringsThePointerThenMovesItOneToOne) {
    EXPECT_EQ(hand_at(100, 50), std::nullopt);
    EXPECT_EQ(where(), (screen_point{100, 50}));
    EXPECT_EQ(hand_at(130, 40), std::nullopt);
    EXPECT_EQ(where(), (screen_point{130, 40}));
    EXPECT_TRUE(hand.hides_cursor());
}

TEST_F(Hand, AtDoubleSpeedTheCursorIsPutOnThePointer) {
    pointer.set_speed(100, 100, 50);
    move(100, 100);
    EXPECT_EQ(hand_at(110, 105), (screen_point{120, 110}));
}

TEST_F(Hand, AJumpOfTheDriverTakesTheCursorAlong) {
    move(100, 100);
    pointer.warp(200, 14);
    hand.driver_moved();
    EXPECT_EQ(hand.warp_to(pointer), (screen_point{200, 14}));
}

TEST_F(Hand, PushingAgainstAConfinementIsHeldUntilItGoesOnTooLong) {
    move(0, 0);
    pointer.confine_x(0, 0);
    pointer.confine_y(0, 0);
    for (int pushed = 5; pushed <= hand_tracker::escape_push; pushed += 5) {
        EXPECT_EQ(hand_at(5, 0), (screen_point{0, 0}));
        hand.warped({0, 0});
    }
    // One push more and the hand is let go: shown, and no longer put back.
    EXPECT_EQ(hand_at(5, 0), std::nullopt);
    EXPECT_FALSE(hand.hides_cursor());
    EXPECT_EQ(where(), (screen_point{0, 0}));
    // When the program frees or moves the pointer, the cursor goes to it again.
    pointer.confine_x(0, 639);
    pointer.confine_y(0, 479);
    hand.driver_moved();
    EXPECT_EQ(hand.warp_to(pointer), (screen_point{0, 0}));
}

TEST_F(Hand, WithoutWarpingThePointerGoesWhereTheHandIs) {
    pointer.set_speed(100, 100, 50);
    move(100, 100, false);
    EXPECT_EQ(hand_at(110, 105, false), std::nullopt);
    EXPECT_EQ(where(), (screen_point{110, 105}));
}

TEST_F(Hand, OverTheLetterboxThePointerStaysAtTheNearestEdgeAndTheCursorShows) {
    move(100, 100);
    EXPECT_EQ(hand_at(-12, 700), std::nullopt);
    EXPECT_EQ(where(), (screen_point{0, 479}));
    EXPECT_FALSE(hand.hides_cursor());
    // Back onto the picture, the pointer comes to the hand.
    EXPECT_EQ(hand_at(3, 470), std::nullopt);
    EXPECT_EQ(where(), (screen_point{3, 470}));
}

TEST_F(Hand, AfterLeavingTheWindowThePointerComesToWhereTheHandReturns) {
    move(100, 100);
    hand.let_go();
    move(400, 300);
    EXPECT_EQ(where(), (screen_point{400, 300}));
}

}  // namespace
}  // namespace vantor
