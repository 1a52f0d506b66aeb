#pragma once
// How the driver's pointer follows a real hand in a window. The pointer keeps
// the driver's rules (speed, confinement, jumps); the system cursor is put back
// on it whenever the two part, so the hand always starts from where the pointer
// is. No SDL here: the hand arrives in screen pixels, and the answer is where
// to put the system cursor.
#include <cstdlib>
#include <optional>

#include "platform/mouse_driver.h"
#include "platform/window_scale.h"

namespace vantor {

struct screen_point {
    int x = 0, y = 0;
    bool operator==(const screen_point&) const = default;
};

class hand_tracker {
public:
    // A hand that keeps pushing this far against a confinement is let go, so a
    // small box never holds anybody inside the window.
    static constexpr int escape_push = 240;

    // The hand is over the window at p, in screen pixels (outside 0..639 and
    // 0..479 over the letterbox). can_warp: the window has the focus and the
    // system cursor can be moved.
    void hand_at(screen_point p, bool can_warp, pointer_model& pointer) {
        over_picture_ = p.x >= 0 && p.x < screen_width && p.y >= 0 && p.y < screen_height;
        if (!over_picture_ || !can_warp) {
            mode_ = mode::absolute;
            pointer.move_absolute(nearest_screen_x(p.x), nearest_screen_y(p.y));
        } else if (mode_ == mode::absolute) {
            // Coming onto the picture: the pointer goes where the hand is.
            mode_ = mode::relative;
            push_ = {};
            pointer.move_absolute(p.x, p.y);
        } else {
            const screen_point before{pointer.x(), pointer.y()};
            pointer.move_relative(p.x - hand_.x, p.y - hand_.y);
            if (mode_ == mode::relative) {
                push_.x = pointer.x() != before.x ? 0 : push_.x + std::abs(p.x - hand_.x);
                push_.y = pointer.y() != before.y ? 0 : push_.y + std::abs(p.y - hand_.y);
                if (push_.x > escape_push || push_.y > escape_push) mode_ = mode::escaped;
            }
        }
        hand_ = p;
    }

    // The hand left the window, or the window lost the focus.
    void let_go() {
        mode_ = mode::absolute;
        over_picture_ = false;
    }

    // The driver moved or confined the pointer by itself: the cursor goes to it,
    // even after an escape, as the program wants the pointer there now.
    void driver_moved() {
        if (mode_ == mode::escaped) mode_ = mode::relative;
        push_ = {};
    }

    // Where the system cursor must go to sit on the pointer, if it must move.
    std::optional<screen_point> warp_to(const pointer_model& pointer) const {
        const screen_point at{pointer.x(), pointer.y()};
        if (mode_ != mode::relative || hand_ == at) return std::nullopt;
        return at;
    }
    void warped(screen_point p) { hand_ = p; }

    // The system cursor is kept on the pointer.
    bool follows() const { return mode_ == mode::relative; }
    // Over the picture the pointer stands for the hand, unless the hand escaped.
    bool hides_cursor() const { return over_picture_ && mode_ != mode::escaped; }

private:
    // absolute: the pointer goes where the hand is (letterbox, no focus, no warping);
    // relative: it moves by the hand's motion and the cursor is kept on it;
    // escaped: it still moves by the hand's motion, but the cursor is left free.
    enum class mode { absolute, relative, escaped };

    mode mode_ = mode::absolute;
    bool over_picture_ = false;
    screen_point hand_;
    screen_point push_;
};

}  // namespace vantor
