#pragma once
// How the 640 x 480 screen sits in a window or a page: always at a whole scale,
// so every screen pixel is the same square of real ones.
#include <algorithm>

#include "platform/surface.h"

namespace vantor {

// Room the window manager's decorations take: side borders, and the title bar with
// the bottom border.
constexpr int decoration_width = 16;
constexpr int decoration_height = 48;

// The default size of the window: the largest whole scale of the screen that fits
// the display's usable area with room left for the window's frame and title bar.
constexpr int largest_window_scale(int usable_width, int usable_height) {
    const int across = (usable_width - decoration_width) / screen_width;
    const int down = (usable_height - decoration_height) / screen_height;
    return std::max(1, std::min(across, down));
}

// The picture inside an area of real pixels: the largest whole scale that fits
// (at least 1), centred; the rest is letterbox. An area smaller than the screen
// shows its top-left part.
struct picture_place {
    int scale = 1;
    int x = 0, y = 0;
    int width = screen_width, height = screen_height;
    bool operator==(const picture_place&) const = default;
};

constexpr picture_place letterbox(int area_width, int area_height) {
    const int scale = std::max(1, std::min(area_width / screen_width, area_height / screen_height));
    const int width = screen_width * scale, height = screen_height * scale;
    return {scale, std::max(0, (area_width - width) / 2), std::max(0, (area_height - height) / 2), width, height};
}

// Where the hand is taken to be when it is over the letterbox: the nearest edge
// of the screen.
constexpr int nearest_screen_x(int x) { return std::clamp(x, 0, screen_width - 1); }
constexpr int nearest_screen_y(int y) { return std::clamp(y, 0, screen_height - 1); }

}  // namespace vantor
