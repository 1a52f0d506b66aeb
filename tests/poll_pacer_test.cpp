// How a poll goes with a real hand, the same in the window and in the page: when
// it rests and for how long, how long a new button state holds, and when the
// frame is shown.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/poll_pacer.h"
#include "platform/surface.h"
#include "support/fixture.h"

namespace vantor::test {
namespace {

using namespace std::chrono_literals;
using clock = poll_pacer::clock;

// A backend whose hand is a queue of button states and whose clock moves only
// when the test (or a rest) moves it.
class fake_backend : public paced_backend {
public:
    explicit fake_backend(clock::time_point& now) : now_(now) {}

    bool input_waiting() override { return !presses.empty(); }
    void rest(int ms, bool settled) override {
        rests.push_back({ms, settled});
        now_ += std::chrono::milliseconds(ms);
    }
    bool take_input(pointer_model& pointer) override {
        if (presses.empty() || !pacer->may_change_buttons()) return false;
        pointer.set_buttons(presses.front());
        presses.pop_front();
        pacer->buttons_changed();
        return true;
    }
    void show(const pointer_model&, bool frame_changed) override {
        shows.push_back(frame_changed);
        shown_at.push_back(now_);
    }

    struct rest_taken {
        int ms;
        bool settled;
        bool operator==(const rest_taken&) const = default;
    };
    poll_pacer* pacer = nullptr;
    std::deque<int> presses;
    std::vector<rest_taken> rests;
    std::vector<bool> shows;
    std::vector<clock::time_point> shown_at;

private:
    clock::time_point& now_;
};

class PollPacer : public vantor_test {
protected:
    clock::time_point now{};
    poll_pacer pacer{[this] { return now; }};
    fake_backend backend{now};
    pointer_model pointer;

    void SetUp() override {
        vantor_test::SetUp();
        backend.pacer = &pacer;
        pacer.set_frame_time(16ms);
    }
    void poll(int times = 1) {
        for (int i = 0; i < times; ++i) pacer.poll(pointer, backend);
    }
    // Polls until the pacer rests; how many polls ran before that one.
    int polls_before_rest() {
        const std::size_t rests = backend.rests.size();
        for (int n = 0; n < 1000; ++n) {
            poll();
            if (backend.rests.size() > rests) return n;
        }
        return -1;
    }
};

TEST_F(PollPacer, SixtyFourQuickPollsAfterAnythingHappens) {
    poll();  // the first poll sees a frame it never saw: the program is at work
    EXPECT_EQ(polls_before_rest(), 64);
    put_pixel(10, 10, WHITE);  // the program draws
    EXPECT_EQ(polls_before_rest(), 65);
    pointer.move_absolute(100, 100);  // the program moves the pointer
    EXPECT_EQ(polls_before_rest(), 65);
    backend.presses = {left_button};  // the hand presses
    EXPECT_EQ(polls_before_rest(), 65);
}

TEST_F(PollPacer, ANewButtonStateHoldsSixtyFourPolls) {
    backend.presses = {left_button, 0, left_button};
    std::vector<int> seen;
    for (int i = 0; i < 200; ++i) {
        poll();
        seen.push_back(pointer.buttons());
    }
    // Taken on polls 1, 65 and 129: each state seen by 64 polls.
    for (int i : {0, 63}) EXPECT_EQ(seen[i], left_button) << "poll " << i + 1;
    for (int i : {64, 127}) EXPECT_EQ(seen[i], 0) << "poll " << i + 1;
    for (int i : {128, 199}) EXPECT_EQ(seen[i], left_button) << "poll " << i + 1;
}

TEST_F(PollPacer, AnIdleRestIsFiftyMillisecondsWithTheFrameShown) {
    poll(100);
    ASSERT_FALSE(backend.rests.empty());
    EXPECT_EQ(backend.rests.back(), (fake_backend::rest_taken{50, true}));
}

TEST_F(PollPacer, AFrameIsShownAtMostOncePerFrameTime) {
    // The program draws on every poll, a millisecond apart: a frame every 16 ms.
    for (int i = 0; i < 100; ++i) {
        put_pixel(i, 0, WHITE);
        poll();
        now += 1ms;
    }
    ASSERT_EQ(backend.shown_at.size(), 7u);
    for (std::size_t i = 1; i < backend.shown_at.size(); ++i)
        EXPECT_EQ(backend.shown_at[i] - backend.shown_at[i - 1], 16ms) << "frame " << i;
    EXPECT_EQ(backend.shows, std::vector<bool>(7, true));
}

TEST_F(PollPacer, ARestWaitsOnlyUntilTheNextFrameIsDue) {
    poll(70);
    backend.rests.clear();
    // A frame shown at t, and the program draws 1 ms later: the quick polls run in
    // no time, so the rest that follows ends when the next frame is due, 15 ms on.
    const clock::time_point t = now;
    pacer.show_now(pointer, backend);
    put_pixel(3, 3, WHITE);
    now = t + 1ms;
    while (backend.rests.empty()) poll();
    EXPECT_EQ(backend.rests.front(), (fake_backend::rest_taken{15, false}));
}

TEST_F(PollPacer, OnlyThePointerChangedShowsWithoutTheFrame) {
    poll(70);
    backend.shows.clear();
    pointer.show();
    pointer.move_absolute(200, 150);
    now += 20ms;
    poll();
    EXPECT_EQ(backend.shows, std::vector<bool>{false});
}

TEST_F(PollPacer, AfterAResetTheFrameIsShownAgainAndNothingIsHeld) {
    backend.presses = {left_button, 0};
    poll(3);
    ASSERT_EQ(pointer.buttons(), left_button);
    pacer.reset();
    EXPECT_TRUE(pacer.may_change_buttons());
    backend.shows.clear();
    pacer.show_now(pointer, backend);
    EXPECT_EQ(backend.shows, std::vector<bool>{true});
}

}  // namespace
}  // namespace vantor::test
