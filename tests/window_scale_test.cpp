// The window's default scale: the largest whole one whose window, with its frame
// and title bar, fits the display's usable area.
#include <gtest/gtest.h>

#include "platform/sdl/window_scale.h"

namespace vantor::test {
namespace {

TEST(WindowScale, LargestWholeScaleThatLeavesRoomForDecorations) {
    struct size_case {
        int width, height, scale;
    };
    const size_case cases[] = {
        {1360, 1024, 2},
        {1280, 1024, 1},  // twice the screen fills the width: no room for the borders
        {1920, 1080, 2},
        {1920, 1040, 2},  // 1080 less a panel
        {2560, 1440, 2},
        {3840, 2160, 4},
        {640 * 2 + 16, 480 * 2 + 48, 2},
        {640 * 2 + 15, 480 * 2 + 48, 1},
        {640 * 2 + 16, 480 * 2 + 47, 1},
        {640, 480, 1},  // smaller than one screen and its frame: still one
        {0, 0, 1},
        {-100, -100, 1},
    };
    for (const size_case& c : cases)
        EXPECT_EQ(largest_window_scale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace vantor::test
