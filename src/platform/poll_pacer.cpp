/*
 * Each poll rests or keeps going, takes input, then shows the frame if one is due. The seen_
 * values reveal what the program drew or moved between polls; the shown_ values reveal whether the
 * picture on show is out of date. dirty_ carries an owed frame from poll to poll until next_show_
 * is reached.
 */
#include "platform/poll_pacer.h"

#include <algorithm>

#include "platform/surface.h"

namespace vantor {

void poll_pacer::poll(pointer_model& pointer, paced_backend& backend) {
    // Counted down before input is taken: a button change sets 64, so the next one passes on the
    // 64th poll after it.
    if (hold_ > 0) --hold_;
    // The program's own drawing and jumps count as activity: it is at work.
    const bool working = screen_generation() != seen_generation_ || look_of(pointer) != seen_look_;
    if (!working && quick_ == 0 && !backend.input_waiting())
        backend.rest(rest_ms(), !dirty_);
    else
        backend.keep_going();
    // take_input stands first, so || cannot skip it while the program is working.
    const bool active = backend.take_input(pointer) || working;
    quick_ = active ? quick_polls : std::max(0, quick_ - 1);
    if (active) last_activity_ = now_();
    show_if_due(pointer, backend);
    // Noted after the input, or the hand's own move would count as the program's work in the next
    // poll.
    seen_generation_ = screen_generation();
    seen_look_ = look_of(pointer);
}

// Until the next frame is due when one is waiting, else the idle rest.
int poll_pacer::rest_ms() const {
    if (!dirty_) return idle_rest_ms;
    // Rounded up, so 0.4 ms left rests 1 ms instead of spinning at 0; an overdue frame clamps to
    // 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(next_show_ - now_());
    return std::clamp(static_cast<int>(left.count()), 0, idle_rest_ms);
}

void poll_pacer::show_if_due(const pointer_model& pointer, paced_backend& backend) {
    if (shown_generation_ != screen_generation() || shown_look_ != look_of(pointer)) dirty_ = true;
    if (dirty_ && now_() >= next_show_) show(pointer, backend);
}

void poll_pacer::show_now(const pointer_model& pointer, paced_backend& backend) {
    dirty_ = true;
    show(pointer, backend);
}

void poll_pacer::show(const pointer_model& pointer, paced_backend& backend) {
    backend.show(pointer, shown_generation_ != screen_generation());
    shown_generation_ = screen_generation();
    shown_look_ = look_of(pointer);
    dirty_ = false;
    next_show_ = now_() + frame_time_;
}

void poll_pacer::reset() {
    hold_ = quick_ = 0;
    // Differs from the screen's generation, so the next show reports a changed frame and a new
    // window gets its pixels.
    shown_generation_ = ~std::uint64_t{0};
    dirty_ = true;
}

}  // namespace vantor
