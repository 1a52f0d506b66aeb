// Framed boxes and the save-under that puts back what they covered.
#include <gtest/gtest.h>

#include <vector>

#include "platform/surface.h"
#include "support/fixture.h"
#include "support/pixels.h"
#include "ui/box.h"

namespace vantor::test {
namespace {

// The boxes under test draw in white, light blue, blue, black and light grey, so a pixel that
// still reads magenta was not drawn by them.
constexpr int backdrop = MAGENTA;

// Every pixel of the one-pixel ring on r's edge has colour c.
void expect_ring(const rect& r, int c) {
    // Both loops read the corners. A failed ASSERT returns from this helper alone, so the calling
    // test goes on to its next check.
    for (int x = r.x1; x <= r.x2; ++x) {
        ASSERT_EQ(screen_at(x, r.y1), c) << x << "," << r.y1;
        ASSERT_EQ(screen_at(x, r.y2), c) << x << "," << r.y2;
    }
    for (int y = r.y1; y <= r.y2; ++y) {
        ASSERT_EQ(screen_at(r.x1, y), c) << r.x1 << "," << y;
        ASSERT_EQ(screen_at(r.x2, y), c) << r.x2 << "," << y;
    }
}

void expect_filled(const rect& r, int c) {
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) ASSERT_EQ(screen_at(x, y), c) << x << "," << y;
}

// Nothing outside r was touched.
void expect_only_inside(const rect& r) {
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
            if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) continue;
            ASSERT_EQ(screen_at(x, y), backdrop) << x << "," << y;
        }
}

class Box : public vantor_test {};
class SavedArea : public vantor_test {};

struct box_case {
    const char* name;
    rect area;
    void (*draw)(const rect&);
    // The list's length also places the face: three rings put it three pixels in.
    std::vector<int> rings;  // outside in; inside them the light grey face
};

TEST_F(Box, FramesOutsideInAroundALightGreyFace) {
    const box_case cases[] = {
        // the Fleet menu
        {"menu box", {154, 4, 320, 123}, draw_menu_box, {WHITE, LIGHTBLUE, BLUE}},
        // the fleet review panel
        {"four-line box", {0, 0, 639, 75}, draw_four_line_box, {WHITE, BLUE, LIGHTBLUE, BLACK}},
    };
    for (const box_case& c : cases) {
        SCOPED_TRACE(c.name);
        paint_screen(backdrop);
        c.draw(c.area);
        // Ring k lies k pixels inside the area. For the menu box, 154,4 to 320,123, ring 2 runs
        // along 156,6 to 318,121 and the face fills 157,7 to 317,120.
        for (std::size_t k = 0; k < c.rings.size(); ++k) expect_ring(inset(c.area, int(k)), c.rings[k]);
        expect_filled(inset(c.area, int(c.rings.size())), LIGHTGRAY);
        expect_only_inside(c.area);
    }
}

TEST_F(Box, AFrameAloneLeavesTheInsideAsItWas) {
    paint_screen(backdrop);
    const rect r{100, 100, 200, 150};
    draw_frame(r, {WHITE, BLACK});
    expect_ring(r, WHITE);
    expect_ring(inset(r, 1), BLACK);
    expect_filled(inset(r, 2), backdrop);
}

TEST_F(Box, OffTheScreenNothingIsWrittenOutsideTheFrame) {
    paint_screen(backdrop);
    draw_four_line_box({600, 460, 700, 520});
    // The box reaches past the right and bottom edges. 639,479 is 39 columns and 19 rows in from
    // its corner, beyond the four rings, so it shows the face; 599,459 touches the corner from
    // outside.
    EXPECT_EQ(screen_at(600, 460), WHITE);
    EXPECT_EQ(screen_at(639, 479), LIGHTGRAY);
    EXPECT_EQ(screen_at(599, 459), backdrop);
}

// A pattern where every pixel differs from its neighbours, so a shifted copy shows.
void paint_pattern() {
    // One step right changes the colour by 7 and one step down by 3, modulo 16, and a diagonal
    // step by 10 or 4, so no neighbour has an equal colour.
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) put_pixel(x, y, (x * 7 + y * 3) % 16);
}

// Returned by value, so the snapshot keeps its pixels while the test goes on drawing.
frame copy_of_screen() { return screen(); }

TEST_F(SavedArea, PutsBackExactlyWhatTheBoxCovered) {
    paint_pattern();
    const frame before = copy_of_screen();
    const rect r{154, 4, 320, 123};
    saved_area under(r);
    ASSERT_TRUE(under.held());
    draw_menu_box(r);
    under.put_back();
    EXPECT_FALSE(under.held());
    expect_restored(before, screen(), 0, 0, 639, 479);
}

TEST_F(SavedArea, PutsBackOnceOnly) {
    paint_pattern();
    const rect r{10, 10, 50, 50};
    saved_area under(r);
    draw_menu_box(r);
    under.put_back();
    draw_menu_box(r);
    under.put_back();  // released: nothing left to put back
    // The pattern has (70 + 30) % 16 = 4 here and (210 + 90) % 16 = 12 at 30,30, so a second
    // restore would show up as neither white nor light grey.
    EXPECT_EQ(screen_at(10, 10), WHITE);
    EXPECT_EQ(screen_at(30, 30), LIGHTGRAY);
}

TEST_F(SavedArea, NeverDrawsWhenItGoesOutOfScope) {
    paint_pattern();
    const rect r{10, 10, 50, 50};
    {
        saved_area under(r);
        draw_menu_box(r);
    }  // as a fatal stop unwinds: the screen stays as it is
    EXPECT_EQ(screen_at(10, 10), WHITE);
    EXPECT_EQ(screen_at(30, 30), LIGHTGRAY);
}

TEST_F(SavedArea, WithoutMemoryItSaysSoAndPutsNothingBack) {
    paint_pattern();
    const rect r{10, 10, 50, 50};
    // Armed just around the constructor, so that the failing allocation is the one for the saved
    // pixels and the drawing below is unaffected.
    fail_allocation(1);
    saved_area under(r);
    fail_allocation(0);
    EXPECT_FALSE(under.held());
    draw_menu_box(r);
    under.put_back();
    EXPECT_EQ(screen_at(30, 30), LIGHTGRAY);
}

TEST_F(SavedArea, ACopyElsewhereKeepsTheBuffer) {
    paint_pattern();
    const frame before = copy_of_screen();
    // As wide and high as the mouse dialog's knob, 75 by 21 pixels. The dialog copies its knob
    // picture again on every move, so a copy must leave the buffer held.
    const rect knob{250, 80, 324, 100};
    saved_area picture(knob);
    picture.copy_to(250, 200);
    EXPECT_TRUE(picture.held());
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x <= 74; ++x) ASSERT_EQ(screen_at(250 + x, 200 + y), before.pixel[80 + y][250 + x]) << x << "," << y;
    // Only the saved rectangle's size is copied.
    expect_restored(before, screen(), 0, 0, 249, 479);
    // With the strip to the left, these three frame the copy at 250,200 to 324,220: right of it,
    // above it, and below it from row 221.
    expect_restored(before, screen(), 325, 0, 639, 479);
    expect_restored(before, screen(), 250, 0, 324, 199);
    expect_restored(before, screen(), 250, 221, 324, 479);
    picture.release();
    EXPECT_FALSE(picture.held());
}

}  // namespace
}  // namespace vantor::test
