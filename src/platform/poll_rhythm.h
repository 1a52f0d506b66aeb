#pragma once
// What the window and the page share of how a mouse poll goes with a real hand.
#include "platform/mouse_driver.h"

namespace vantor::poll_rhythm {

// After anything happens, this many polls run without rest, and a new button
// state stays this many polls before the next one is taken: enough for every
// pass of every loop to see it, as a human press would be.
constexpr int quick_polls = 64;
// The longest rest of an idle poll. Input ends a rest at once, so this only
// bounds how slowly a loop that waits for nothing would go on.
constexpr int idle_rest_ms = 50;

// What the shown pointer looks like: a new look is a new frame to present.
struct pointer_look {
    int x = -1, y = -1;
    bool visible = false;
    bool operator==(const pointer_look&) const = default;
};

inline pointer_look look_of(const pointer_model& p) { return {p.x(), p.y(), p.visible()}; }

}  // namespace vantor::poll_rhythm
