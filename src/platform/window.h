#pragma once
// The window a player sees: the desktop's SDL window, or the page's canvas. Each
// build links one maker of it; a build with neither answers as a machine without
// a display.
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"

namespace vantor {

struct window_options {
    int scale = 0;  // 0: the largest whole number that fits the desktop
    bool fullscreen = false;
    // What stands under the pointer at screen pixel (x, y), in one UTF-8 line for the
    // title after "VANTOR — "; empty for nothing. Asked from the first key press or
    // motion of the mouse on, at most a few times a second.
    std::function<std::string(int x, int y)> describe_pointer;
};

// The real window and the real mouse. When there is no display, the backend
// answers has_mouse() with false, as a machine without a mouse would.
std::unique_ptr<backend> make_window_backend(const window_options& options);

}  // namespace vantor
