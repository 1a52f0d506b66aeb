#pragma once
// The default size of the window: the largest whole scale of the screen that fits
// the display's usable area with room left for the window's frame and title bar.
#include <algorithm>

#include "platform/surface.h"

namespace vantor {

// Room the window manager's decorations take: side borders, and the title bar with
// the bottom border.
constexpr int decoration_width = 16;
constexpr int decoration_height = 48;

constexpr int largest_window_scale(int usable_width, int usable_height) {
    const int across = (usable_width - decoration_width) / screen_width;
    const int down = (usable_height - decoration_height) / screen_height;
    return std::max(1, std::min(across, down));
}

}  // namespace vantor
