// The window's default scale: the largest whole one whose window, with its frame
// and title bar, fits the display's usable area; and where the picture sits in a
// window or a page of any size.
#include <gtest/gtest.h>

#include "platform/pointer_arrow.h"
#include "platform/window_scale.h"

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

TEST(Letterbox, LargestWholeScaleCentred) {
    struct area_case {
        int width, height;
        picture_place place;
    };
    const area_case cases[] = {
        {640, 480, {1, 0, 0, 640, 480}},
        {1280, 960, {2, 0, 0, 1280, 960}},
        {1279, 960, {1, 319, 240, 640, 480}},  // a pixel short of twice: once, centred
        {1281, 961, {2, 0, 0, 1280, 960}},     // the odd pixel left over goes right and down
        {1366, 768, {1, 363, 144, 640, 480}},
        {1920, 1080, {2, 320, 60, 1280, 960}},
        {3840, 2160, {4, 640, 120, 2560, 1920}},  // the height decides
        {600, 400, {1, 0, 0, 640, 480}},          // too small: the top-left part shows
        {0, 0, {1, 0, 0, 640, 480}},
    };
    for (const area_case& c : cases)
        EXPECT_EQ(letterbox(c.width, c.height), c.place) << c.width << "x" << c.height;
}

TEST(PagePlace, WholeScaleWhereItFillsTheRoomElseTheExactFit) {
    struct area_case {
        int width, height;
        picture_place place;
    };
    const area_case cases[] = {
        {1280, 960, {2, 0, 0, 1280, 960}},
        {1366, 768, {0, 171, 0, 1024, 768}},    // once would fill 62 %: the exact fit
        {1920, 1080, {2, 320, 60, 1280, 960}},  // twice fills 89 %
        {1170, 878, {0, 0, 0, 1170, 877}},      // a phone, 390 CSS px at ratio 3: across
        {1170, 2000, {0, 0, 561, 1170, 877}},   // tall room: the width decides, centred down
        {853, 640, {1, 106, 80, 640, 480}},     // once fills 75 %: kept whole
        {600, 400, {0, 33, 0, 533, 400}},       // smaller than the screen: shrunk, never cut
        {0, 0, {0, 0, 0, 1, 0}},
    };
    for (const area_case& c : cases)
        EXPECT_EQ(page_place(c.width, c.height), c.place) << c.width << "x" << c.height;
}

TEST(Letterbox, OverTheLetterboxTheHandIsAtTheNearestEdge) {
    struct edge_case {
        int at, x, y;
    };
    const edge_case cases[] = {{-300, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {300, 300, 300},
                               {479, 479, 479}, {480, 480, 479}, {639, 639, 479}, {640, 639, 479},
                               {5000, 639, 479}};
    for (const edge_case& c : cases) {
        EXPECT_EQ(nearest_screen_x(c.at), c.x) << c.at;
        EXPECT_EQ(nearest_screen_y(c.at), c.y) << c.at;
    }
}

TEST(PointerArrow, BlackOutlineWhiteInsideClearAround) {
    struct pixel_case {
        int x, y;
        std::uint32_t argb;
    };
    const pixel_case cases[] = {
        {0, 0, 0xFF000000u},   // the tip, on the pointer's position
        {1, 0, 0u},            // clear right of the tip
        {1, 2, 0xFFFFFFFFu},   // the first white inside
        {0, 18, 0u},           // clear below the left edge
        {7, 18, 0xFF000000u},  // the bottom of the tail
        {11, 11, 0xFF000000u}, // the right end of the wing
        {8, 16, 0xFFFFFFFFu},  // inside the tail
    };
    for (const pixel_case& c : cases) EXPECT_EQ(arrow::argb(c.x, c.y), c.argb) << c.x << "," << c.y;
}

}  // namespace
}  // namespace vantor::test
