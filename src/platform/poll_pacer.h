#pragma once
// How a mouse poll goes with a real hand, in the window and in the page alike:
// when a poll may rest, how long a new button state holds, and when the frame is
// shown again.
#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/mouse_driver.h"

namespace vantor {

// What the pointer looks like on the screen: a new look is a new frame to show.
struct pointer_look {
    int x = -1, y = -1;
    bool visible = false;
    bool operator==(const pointer_look&) const = default;
};

inline pointer_look look_of(const pointer_model& p) { return {p.x(), p.y(), p.visible()}; }

// The backend's side of a poll.
class paced_backend {
public:
    virtual ~paced_backend() = default;
    // The hand did something that the pointer has not been given yet.
    virtual bool input_waiting() = 0;
    // Sleeps until the hand does something, but at most ms. settled: the frame on
    // show is the latest, nothing is due.
    virtual void rest(int ms, bool settled) = 0;
    // A poll that does not rest.
    virtual void keep_going() {}
    // Gives the pointer what the hand did, asking the pacer before each change of
    // the buttons. True when anything happened.
    virtual bool take_input(pointer_model& pointer) = 0;
    // Shows the frame with the pointer; frame_changed: since the last time shown.
    virtual void show(const pointer_model& pointer, bool frame_changed) = 0;
};

class poll_pacer {
public:
    using clock = std::chrono::steady_clock;

    // After anything happens, this many polls run without rest, and a new button
    // state stays this many polls before the next one is taken: enough for every
    // pass of every loop to see it, as a human press would be.
    static constexpr int quick_polls = 64;
    // The longest rest of an idle poll. Input ends a rest at once, so this only
    // bounds how slowly a loop that waits for nothing would go on.
    static constexpr int idle_rest_ms = 50;

    explicit poll_pacer(std::function<clock::time_point()> now = clock::now) : now_(std::move(now)) {}

    // One mouse poll: rest if nothing is happening, take the hand's input, show
    // the frame when it changed and a frame's time has passed since the last.
    void poll(pointer_model& pointer, paced_backend& backend);

    // Whether the hand may change the buttons now; after it did, buttons_changed.
    bool may_change_buttons() const { return hold_ == 0; }
    void buttons_changed() { hold_ = quick_polls; }

    // Something besides the frame changed (the window's size): show it again.
    void show_again() { dirty_ = true; }
    // Shows the frame if it changed and a frame's time has passed, outside a poll
    // (long work that does not poll).
    void show_if_due(const pointer_model& pointer, paced_backend& backend);
    // Shows at once, as when the screen has just opened.
    void show_now(const pointer_model& pointer, paced_backend& backend);
    void set_frame_time(clock::duration d) { frame_time_ = d; }
    // When a poll last saw the hand or the program at work.
    clock::time_point last_activity() const { return last_activity_; }
    // The screen closed: the next one starts with nothing held and nothing shown.
    void reset();

private:
    int rest_ms() const;
    void show(const pointer_model& pointer, paced_backend& backend);

    std::function<clock::time_point()> now_;
    int hold_ = 0;   // polls before another button change is taken
    int quick_ = 0;  // polls left without rest
    std::uint64_t seen_generation_ = 0;
    pointer_look seen_look_;
    std::uint64_t shown_generation_ = ~std::uint64_t{0};
    pointer_look shown_look_;
    bool dirty_ = true;
    clock::time_point next_show_{};
    clock::time_point last_activity_{};
    clock::duration frame_time_ = std::chrono::microseconds(16667);
};

}  // namespace vantor
