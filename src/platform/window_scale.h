#pragma once
// How the 640 x 480 screen sits in a window or a page: in the window always at a
// whole scale, so every screen pixel is the same square of real ones; in a page at
// a whole scale where one fills the room well, else filling it exactly.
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
    int scale = 1;  // 0: not a whole scale (the page's exact fit)
    int x = 0, y = 0;
    int width = screen_width, height = screen_height;
    bool operator==(const picture_place&) const = default;
};

constexpr picture_place letterbox(int area_width, int area_height) {
    const int scale = std::max(1, std::min(area_width / screen_width, area_height / screen_height));
    const int width = screen_width * scale, height = screen_height * scale;
    return {scale, std::max(0, (area_width - width) / 2), std::max(0, (area_height - height) / 2), width, height};
}

// The picture in a page's area of device pixels: the window's whole scale when it
// fits and fills at least three quarters of what the exact fit would; else the
// exact fit, a scale of any size (the page draws it pixelated), so that a phone's
// narrow screen is filled across. Centred; never cut.
constexpr picture_place page_place(int area_width, int area_height) {
    const int w = std::max(1, area_width), h = std::max(1, area_height);
    // The exact fit: the full width, or the full height when that is the narrower side.
    const bool width_decides = w * screen_height <= h * screen_width;
    const int fit_width = width_decides ? w : h * screen_width / screen_height;
    const int fit_height = width_decides ? w * screen_height / screen_width : h;
    const picture_place whole = letterbox(w, h);
    const bool whole_fits = whole.width <= w && whole.height <= h;
    if (whole_fits && 4 * whole.width >= 3 * fit_width) return whole;
    return {0, (w - fit_width) / 2, (h - fit_height) / 2, fit_width, fit_height};
}

// Where the hand is taken to be when it is over the letterbox: the nearest edge
// of the screen.
constexpr int nearest_screen_x(int x) { return std::clamp(x, 0, screen_width - 1); }
constexpr int nearest_screen_y(int y) { return std::clamp(y, 0, screen_height - 1); }

}  // namespace vantor
