/*
 * Checks the drawing surface pixel by pixel: lines, bars, fills, text, saved images, the viewport
 * and the kept top rows. Each test draws through the public calls and then reads the frame
 * directly, in absolute screen coordinates, so a mistake in the viewport arithmetic cannot hide
 * itself in the check. Many tests also count a colour over the whole frame, which catches stray
 * pixels that spot checks would miss. Such counts rely on a surface that does not already hold
 * that colour.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "platform/surface.h"
#include "support/fixture.h"

namespace vantor {
namespace {

class Surface : public test::vantor_test {
protected:
    void SetUp() override {
        vantor_test::SetUp();
        // Tests start with the origin at the top left and clipping off, so drawing coordinates
        // equal screen coordinates until a test changes the viewport.
        set_viewport(0, 0, 639, 479, false);
    }
    // Takes screen coordinates without a range check, so x must be 0 to 639 and y 0 to 479;
    // get_pixel is the call for points off the frame.
    static int px(int x, int y) { return screen().pixel[y][x]; }
    static int count(int colour) {
        int n = 0;
        for (auto& row : screen().pixel)
            for (auto p : row) n += p == colour;
        return n;
    }
};

TEST_F(Surface, LineIncludesBothEndsInEveryDirection) {
    // The expected count is the longer of the two distances plus one: (0,0) to (10,3) spans 10
    // columns and so has 11 pixels. The single point (3,3) has one.
    struct { int x1, y1, x2, y2, pixels; } cases[] = {
        {10, 10, 20, 10, 11}, {20, 10, 10, 10, 11}, {5, 5, 5, 15, 11},
        {0, 0, 9, 9, 10},     {9, 0, 0, 9, 10},     {3, 3, 3, 3, 1},
        {0, 0, 10, 3, 11},    {0, 0, 3, 10, 11},
    };
    for (auto c : cases) {
        // count looks at the whole frame, so the previous case's line has to go first.
        reset_surface();
        set_color(YELLOW);
        line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(px(c.x1, c.y1), YELLOW);
        EXPECT_EQ(px(c.x2, c.y2), YELLOW);
        EXPECT_EQ(count(YELLOW), c.pixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(Surface, BresenhamStepsOneRowPerColumnOnShallowLines) {
    set_color(WHITE);
    line(0, 0, 8, 2);
    // Every column has exactly one pixel, and y never goes back.
    int last_y = 0;
    for (int x = 0; x <= 8; ++x) {
        int found = -1, n = 0;
        for (int y = 0; y <= 2; ++y)
            if (px(x, y) == WHITE) found = y, ++n;
        EXPECT_EQ(n, 1) << x;
        // A column with no pixel leaves found at -1, which fails here as well, since last_y starts
        // at 0.
        EXPECT_GE(found, last_y);
        last_y = found;
    }
}

TEST_F(Surface, RectangleOutlinesTheInclusiveCorners) {
    set_color(LIGHTBLUE);
    rectangle(10, 20, 30, 25);
    for (int x = 10; x <= 30; ++x) {
        EXPECT_EQ(px(x, 20), LIGHTBLUE);
        EXPECT_EQ(px(x, 25), LIGHTBLUE);
    }
    for (int y = 20; y <= 25; ++y) {
        EXPECT_EQ(px(10, y), LIGHTBLUE);
        EXPECT_EQ(px(30, y), LIGHTBLUE);
    }
    EXPECT_EQ(px(11, 21), BLACK);
    // Two rows of 21 pixels, x 10 to 30, and two sides of 4, y 21 to 24; the corners belong to the
    // rows and are counted once.
    EXPECT_EQ(count(LIGHTBLUE), 2 * 21 + 2 * 4);
}

TEST_F(Surface, MoveToAndLineToChainFromTheCurrentPosition) {
    set_color(RED);
    move_to(5, 5);
    line_to(10, 5);
    line_to(10, 8);
    EXPECT_EQ(px(5, 5), RED);
    EXPECT_EQ(px(10, 5), RED);
    EXPECT_EQ(px(10, 8), RED);
    // Six pixels for x 5 to 10, then three for y 6 to 8; the shared corner (10,5) counts once.
    EXPECT_EQ(count(RED), 6 + 3);
}

TEST_F(Surface, BarStylesFillInclusiveRectanglesWithoutOutline) {
    set_color(WHITE);  // the drawing colour plays no part in a bar
    set_fill_style(SOLID_FILL, GREEN);
    bar(2, 3, 5, 4);
    EXPECT_EQ(count(GREEN), 4 * 2);
    EXPECT_EQ(px(2, 3), GREEN);
    EXPECT_EQ(px(5, 4), GREEN);
    set_fill_style(EMPTY_FILL, LIGHTGRAY);
    // This pixel is green from the bar above, so finding black proves that an empty fill paints
    // the background and does not merely skip.
    bar(3, 3, 3, 3);
    EXPECT_EQ(px(3, 3), BLACK);  // empty fill is the background, whatever the colour
    EXPECT_EQ(count(LIGHTGRAY), 0);
}

TEST_F(Surface, HatchRowsAreAlignedToTheScreen) {
    const int rows[8] = {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88};
    set_fill_style(SOLID_FILL, WHITE);
    bar(0, 0, 639, 479);  // the gaps must paint over this with the background
    set_fill_style(HATCH_FILL, CYAN);
    bar(3, 5, 100, 30);
    for (int y = 5; y <= 30; ++y)
        for (int x = 3; x <= 100; ++x) {
            // The pattern is indexed by screen position, not by the bar's corner. At the corner
            // (3,5) row 5 is 0x88 and the column bit is 0x10, so the pixel is black; a pattern
            // starting at the bar would have its solid first row there.
            const bool on = rows[y % 8] & (0x80 >> (x % 8));
            ASSERT_EQ(px(x, y), on ? CYAN : BLACK) << x << "," << y;
        }
    EXPECT_EQ(px(2, 5), WHITE);
    EXPECT_EQ(px(101, 30), WHITE);
}

TEST_F(Surface, FloodFillStopsAtTheBorderForEveryFillColour) {
    // A ring of colour 4 holding colour-9 pixels inside; the fill must end
    // whether the fill colour is the border's, the region's or another.
    for (int fill : {RED, LIGHTBLUE, YELLOW, BLACK}) {
        reset_surface();
        set_viewport(0, 0, 639, 479, false);
        set_color(RED);
        rectangle(100, 100, 120, 110);
        // Only the border colour stops the fill, so this odd pixel inside the ring must be painted
        // over like the rest.
        put_pixel(105, 105, LIGHTBLUE);
        set_fill_style(SOLID_FILL, fill);
        // With BLACK a filled pixel looks the same as an untouched one, so the fill cannot tell by
        // colour alone where it has already been.
        flood_fill(110, 105, RED);
        for (int y = 101; y <= 109; ++y)
            for (int x = 101; x <= 119; ++x) ASSERT_EQ(px(x, y), fill) << fill;
        EXPECT_EQ(px(99, 105), BLACK);
        EXPECT_EQ(px(100, 105), RED);
        EXPECT_EQ(px(121, 105), BLACK);
    }
}

TEST_F(Surface, FloodFillIsFourConnectedAndDoesNotLeakThroughDiagonals) {
    set_color(BLUE);
    line(10, 10, 30, 30);  // a diagonal wall, corner to corner
    line(10, 10, 30, 10);
    line(30, 10, 30, 30);
    set_fill_style(SOLID_FILL, WHITE);
    // The wall's pixels touch only at their corners. A fill that also stepped diagonally could
    // pass from (21,20) to (20,21), between the wall pixels (20,20) and (21,21), and reach the
    // other side.
    flood_fill(25, 15, BLUE);
    EXPECT_EQ(px(25, 15), WHITE);
    EXPECT_EQ(px(15, 25), BLACK);  // the other side of the diagonal
}

// A plain breadth-first fill to compare against, on random walls.
TEST_F(Surface, FloodFillMatchesAPlainFourConnectedSearch) {
    unsigned seed = 12345;
    // A fixed seed makes each round repeatable. The shift drops the low bits, which in a generator
    // of this kind repeat after short periods; the unsigned arithmetic wraps by definition.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 20; ++round) {
        reset_surface();
        set_viewport(0, 0, 639, 479, round % 2 == 1);  // clipping on or off: the frame bounds it
        for (int i = 0; i < 60000; ++i) put_pixel(int(next() % 640), int(next() % 480), RED);
        // The seed may have been hit by a random wall, and a fill that starts on the border colour
        // does nothing.
        put_pixel(320, 240, BLACK);
        std::vector<std::uint8_t> want(640 * 480, 0);
        std::vector<std::pair<int, int>> todo{{320, 240}};
        want[240 * 640 + 320] = 1;
        while (!todo.empty()) {
            auto [x, y] = todo.back();
            // Taking from the back makes the search go depth first; the set of pixels reached is
            // the same in either order.
            todo.pop_back();
            const std::pair<int, int> around[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (auto [nx, ny] : around)
                if (nx >= 0 && ny >= 0 && nx < 640 && ny < 480 && !want[ny * 640 + nx] &&
                    px(nx, ny) != RED) {
                    // Marked when pushed, not when popped, so no pixel enters the list twice.
                    want[ny * 640 + nx] = 1;
                    todo.push_back({nx, ny});
                }
        }
        // A copy from before the fill, because walls and unreached pockets must keep the colour
        // they had.
        const frame before = screen();
        const int fill = round % 3 == 0 ? RED : YELLOW;  // the border's own colour must end too
        set_fill_style(SOLID_FILL, fill);
        flood_fill(320, 240, RED);
        int wrong = 0, filled = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool in = want[y * 640 + x];
                filled += in;
                wrong += px(x, y) != (in ? fill : before.pixel[y][x]);
            }
        EXPECT_EQ(wrong, 0) << "round " << round;
        // The bound is 307200 - 30000 = 277200. Half of the 60000 draws is allowed for, since some
        // hit the same pixel more than once.
        EXPECT_LT(filled, 640 * 480 - 60000 / 2) << "round " << round;  // the walls kept some out
    }
}

TEST_F(Surface, FloodFillFromTheBorderColourOrOffTheFrameDoesNothing) {
    set_color(GREEN);
    rectangle(0, 0, 10, 10);
    set_fill_style(SOLID_FILL, WHITE);
    // (0,5) lies on the rectangle's left side, so the seed itself has the border colour; the next
    // two seeds are off the frame.
    flood_fill(0, 5, GREEN);
    flood_fill(-5, -5, GREEN);
    flood_fill(700, 300, GREEN);
    EXPECT_EQ(count(WHITE), 0);
}

TEST_F(Surface, FloodFillWithHatchLeavesGapsBlack) {
    set_color(WHITE);
    rectangle(0, 0, 17, 9);
    set_fill_style(HATCH_FILL, YELLOW);
    flood_fill(5, 5, WHITE);
    EXPECT_EQ(px(1, 4), YELLOW);  // row 4 of the hatch is solid
    EXPECT_EQ(px(1, 5), BLACK);
    EXPECT_EQ(px(4, 5), YELLOW);  // 0x88: columns 0 and 4 of each 8
}

TEST_F(Surface, TextPaintsOnlyGlyphPixelsEightApart) {
    set_fill_style(SOLID_FILL, LIGHTGRAY);
    bar(0, 0, 40, 10);
    set_color(BLUE);
    // Three cells of eight columns from x = 4: blocks at 4 to 11 and 12 to 19, the blank at 20 to
    // 27, all on rows 1 to 8. The grey under the blank must survive, as text has no background of
    // its own.
    out_text_xy(4, 1, "\xDB\xDB ");  // full blocks, then a blank
    for (int y = 1; y <= 8; ++y) {
        for (int x = 4; x < 20; ++x) ASSERT_EQ(px(x, y), BLUE) << x << "," << y;
        for (int x = 20; x < 28; ++x) ASSERT_EQ(px(x, y), LIGHTGRAY) << x << "," << y;
    }
    EXPECT_EQ(px(3, 1), LIGHTGRAY);
    EXPECT_EQ(px(4, 0), LIGHTGRAY);
    EXPECT_EQ(px(4, 9), LIGHTGRAY);
}

TEST_F(Surface, TextIsBytesOfCodePage437NotUtf8) {
    set_color(WHITE);
    // In UTF-8 this byte would only open a two-byte sequence, so a decoder would find no complete
    // character here.
    out_text_xy(0, 0, "\xC4");  // one byte, one horizontal-line glyph
    int lit_rows = 0;
    for (int y = 0; y < 8; ++y) {
        int n = 0;
        for (int x = 0; x < 8; ++x) n += px(x, y) == WHITE;
        if (n == 0) continue;
        ++lit_rows;
        EXPECT_EQ(n, 8);
    }
    EXPECT_EQ(lit_rows, 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x) EXPECT_EQ(px(x, y), BLACK);
}

TEST_F(Surface, OutTextAdvancesTheCurrentPosition) {
    set_color(WHITE);
    move_to(0, 0);
    out_text("\xDB");
    out_text("\xDB");
    // The second block covers x 8 to 15, so (15,7) is its last pixel, and it is lit only if the
    // first call moved the position by eight.
    EXPECT_EQ(px(15, 7), WHITE);
    EXPECT_EQ(px(16, 0), BLACK);
}

TEST_F(Surface, SaveAndRestoreCopyEveryPixel) {
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) put_pixel(x, y, (x + y) % 16);
    image_buffer saved = allocate_image(image_size(0, 0, 29, 19));
    ASSERT_TRUE(saved);
    get_image(0, 0, 29, 19, *saved);
    set_fill_style(SOLID_FILL, WHITE);
    bar(0, 0, 100, 100);
    put_image(0, 0, *saved);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(px(x, y), (x + y) % 16);
    EXPECT_EQ(px(30, 0), WHITE);
    put_image(200, 100, *saved);  // elsewhere, top-left corner given
    // Pixel (7,3) of the saved image, whose colour is (7 + 3) % 16 = 10.
    EXPECT_EQ(px(200 + 7, 100 + 3), 10);
}

TEST_F(Surface, ImagesReachingOffTheFrameReadZeroAndWriteNothingOutside) {
    set_fill_style(SOLID_FILL, WHITE);
    bar(0, 0, 639, 479);
    // The area is 20 by 20, but only its first 10 columns and rows lie on the frame, so the first
    // saved pixel is white and the last is zero.
    image_buffer saved = allocate_image(image_size(630, 470, 649, 489));
    get_image(630, 470, 649, 489, *saved);
    EXPECT_EQ(saved->pixels.front(), WHITE);
    EXPECT_EQ(saved->pixels.back(), 0);
    // The image now covers -10 to 9 both ways, so what lands on the frame is its lower right
    // quarter, the zeros. They are written as black, not treated as transparent.
    put_image(-10, -10, *saved);  // clipped: only the part that lands on the frame
    EXPECT_EQ(px(0, 0), BLACK);   // the off-frame zeros of the save
    EXPECT_EQ(px(9, 9), BLACK);
    EXPECT_EQ(px(10, 10), WHITE);
}

TEST_F(Surface, AllocationFailureCanBeArranged) {
    // The count starts here: the first allocation succeeds, the second fails and the third
    // succeeds again, so the failure happens once.
    fail_allocation(2);
    EXPECT_TRUE(allocate_image(100));
    EXPECT_FALSE(allocate_image(100));
    EXPECT_TRUE(allocate_image(100));
    fail_allocation(0);
}

TEST_F(Surface, NothingIsWrittenOutsideTheFrameWhateverTheCoordinates) {
    set_color(WHITE);
    set_fill_style(SOLID_FILL, WHITE);
    // Each value is off the frame as an x, with -1 and 640 just past the edges, so every seed,
    // pixel and text origin below starts outside.
    const int far[] = {SHRT_MIN, -1000, -1, 640, 643, 1000, SHRT_MAX};
    for (int a : far)
        for (int b : far) {
            put_pixel(a, b, WHITE);
            // With a = -1 and b = 640 the line follows x + y = 639 across the frame, which is
            // where white pixels can come from although both ends are outside.
            line(a, b, b, a);
            rectangle(a, a, b, b);
            bar(a, b, b, a);
            out_text_xy(a, b, "WWW");
            flood_fill(a, b, RED);
        }
    EXPECT_EQ(get_pixel(-1, 0), 0);
    EXPECT_EQ(get_pixel(640, 10), 0);
    EXPECT_EQ(get_pixel(10, 480), 0);
    EXPECT_EQ(get_pixel(SHRT_MIN, SHRT_MAX), 0);
    // Lines across the frame do land on it: the clipping drops, it does not refuse.
    EXPECT_GT(count(WHITE), 0);
}

TEST_F(Surface, TheLastColumnOfTheWidestTierIsDroppedAtTheEdge) {
    set_color(GREEN);
    // Of the top edge, x 636 to 650, only 636 to 639 land on the frame; the right side is beyond
    // it.
    rectangle(636, 100, 650, 110);  // reaches x = 643 and beyond
    EXPECT_EQ(px(639, 100), GREEN);
    EXPECT_EQ(px(636, 105), GREEN);
}

TEST_F(Surface, ViewportMovesTheOriginAndClipsOnlyWhenAsked) {
    set_viewport(100, 50, 199, 99, true);
    set_color(WHITE);
    put_pixel(0, 0, WHITE);
    EXPECT_EQ(get_pixel(0, 0), WHITE);  // reads are relative too
    EXPECT_EQ(px(100, 50), WHITE);
    // Relative x -20 to 200 at y 10 is screen x 80 to 300 at y 60, of which clipping keeps 100 to
    // 199.
    line(-20, 10, 200, 10);
    EXPECT_EQ(px(99, 60), BLACK);
    EXPECT_EQ(px(100, 60), WHITE);
    EXPECT_EQ(px(199, 60), WHITE);
    EXPECT_EQ(px(200, 60), BLACK);

    set_viewport(100, 50, 199, 99, false);
    // The same span on screen row 70; without clipping both ends, 80 and 300, are drawn, yet the
    // origin is still moved.
    line(-20, 20, 200, 20);
    EXPECT_EQ(px(80, 70), WHITE);
    EXPECT_EQ(px(300, 70), WHITE);
}

// Every drawing operation leaves the kept rows alone, with clipping on or off, and
// draws below them as it would without them.
TEST_F(Surface, KeptTopRowsAreNeverDrawnOn) {
    image strip;
    strip.width = 40;
    strip.height = 40;
    strip.pixels.assign(40 * 40, YELLOW);
    for (bool clip : {true, false}) {
        SCOPED_TRACE(clip ? "clip on" : "clip off");
        reset_surface();
        set_kept_top_rows(25);
        set_viewport(0, 0, 639, 479, clip);
        set_color(WHITE);
        set_fill_style(SOLID_FILL, RED);
        put_pixel(5, 24, WHITE);
        // From here the shapes straddle row 25: the upper part is dropped and the rest must stay
        // in place, not shift down. The "W" at y 20 covers rows 20 to 27 and keeps 25 to 27.
        line(10, 0, 10, 40);
        rectangle(20, 10, 30, 30);
        bar(40, 0, 50, 30);
        out_text_xy(60, 20, "W");
        put_image(100, 0, strip);
        flood_fill(200, 0, WHITE);  // a seed on the kept rows fills nothing
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < screen_width; ++x) ASSERT_EQ(px(x, y), BLACK) << x << "," << y;
        EXPECT_EQ(px(10, 25), WHITE);
        EXPECT_EQ(px(10, 40), WHITE);
        EXPECT_EQ(px(20, 30), WHITE);
        EXPECT_EQ(px(30, 25), WHITE);
        EXPECT_EQ(px(45, 25), RED);
        EXPECT_EQ(px(61, 25), WHITE);  // the glyph row below the kept ones
        EXPECT_EQ(px(100, 25), YELLOW);
        EXPECT_EQ(px(139, 39), YELLOW);
    }
    // With no kept rows, row 0 can be drawn on again, which shows that the limit was the setting
    // and not a lasting change.
    set_kept_top_rows(0);
    put_pixel(5, 0, WHITE);
    EXPECT_EQ(px(5, 0), WHITE);
}

TEST_F(Surface, ClearViewportBlanksOnlyTheViewport) {
    set_fill_style(SOLID_FILL, WHITE);
    bar(0, 0, 639, 479);
    set_viewport(0, 25, 639, 479, true);
    clear_viewport();
    set_viewport(0, 0, 639, 479, false);
    EXPECT_EQ(px(0, 24), WHITE);
    EXPECT_EQ(px(0, 25), BLACK);
    EXPECT_EQ(px(639, 479), BLACK);
    // Rows 0 to 24 lie above the viewport and stay white: 640 * 25 = 16000 pixels.
    EXPECT_EQ(count(WHITE), 640 * 25);
}

TEST_F(Surface, EveryChangeIsCountedForTheBackend) {
    const auto before = screen_generation();
    put_pixel(1, 1, WHITE);
    EXPECT_NE(screen_generation(), before);
    const auto after = screen_generation();
    // Reading must not move the counter, or a comparison of generations would report a change
    // where nothing was drawn.
    get_pixel(1, 1);
    EXPECT_EQ(screen_generation(), after);
}

}  // namespace
}  // namespace vantor
