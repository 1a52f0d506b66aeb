#pragma once
// A backend for unit tests: the button state of each poll comes from a list (the
// last one stays), and the hand can put the pointer somewhere before a poll.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/backend.h"
#include "platform/mouse_driver.h"

namespace vantor::test {

class test_hand : public backend {
public:
    bool mouse = true;
    int polls = 0;
    std::deque<int> buttons{0};
    std::optional<std::pair<int, int>> move;
    std::function<void()> on_poll;  // sees the screen as every poll finds it

    bool has_mouse() override { return mouse; }
    void open_screen() override {}
    void close_screen() override {}
    void poll(pointer_model& p) override {
        ++polls;
        p.set_buttons(buttons.front());
        if (buttons.size() > 1) buttons.pop_front();
        if (move) p.move_absolute(move->first, move->second);
        move.reset();
        if (on_poll) on_poll();
    }
};

// Installs a fresh test_hand, resets the driver, and returns the hand.
inline test_hand& install_test_hand() {
    auto owned = std::make_unique<test_hand>();
    test_hand& hand = *owned;
    install_backend(std::move(owned));
    REGS r;
    int33(r);  // ax = 0: reset
    mouse_pointer().set_speed(pointer_model::default_speed, pointer_model::default_speed,
                              pointer_model::default_speed);
    return hand;
}

}  // namespace vantor::test
