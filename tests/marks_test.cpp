// The figures drawn around a grid point, pixel by pixel as they are defined.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "platform/surface.h"
#include "map/marks.h"
#include "support/fixture.h"

namespace vantor::test {
namespace {

using point = std::pair<int, int>;

struct segment {
    int x1, y1, x2, y2;  // straight, both ends included
};

// Walks each segment one pixel at a time, n being its longer extent, so ends may be given in
// either order: {2, 4, -2, 4} has n = 4 and yields x offsets 2 to -2. A one-pixel segment has n =
// 0, and the conditional avoids dividing by it. The set counts shared corners once: the starbase
// mark's four 9-pixel sides give 32 pixels, not 36.
std::set<point> pixels_of(const std::vector<segment>& segments, int x, int y) {
    std::set<point> s;
    for (const segment& g : segments) {
        const int n = std::max(std::abs(g.x2 - g.x1), std::abs(g.y2 - g.y1));
        for (int i = 0; i <= n; ++i)
            s.insert({x + g.x1 + (n ? (g.x2 - g.x1) * i / n : 0), y + g.y1 + (n ? (g.y2 - g.y1) * i / n : 0)});
    }
    return s;
}

// Scans the whole surface, not just the area around the mark, so a stray pixel anywhere breaks the
// comparison.
std::set<point> coloured_pixels(int c) {
    std::set<point> s;
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x)
            if (screen().pixel[y][x] == c) s.insert({x, y});
    return s;
}

struct mark_case {
    const char* name;
    void (*draw)(int x, int y, int color);
    std::vector<segment> segments;  // offsets from the grid point
};

class Marks : public vantor_test {};

TEST_F(Marks, EachFigureIsExactlyItsLines) {
    const mark_case cases[] = {
        {"fleet mark", fleet_mark_shape, {{-2, -4, 2, -4}, {4, -2, 4, 2}, {2, 4, -2, 4}, {-4, 2, -4, -2}}},
        {"starbase mark", starbase_mark, {{-4, -4, 4, -4}, {4, -4, 4, 4}, {4, 4, -4, 4}, {-4, 4, -4, -4}}},
        {"report mark",
         report_mark,
         {{-4, -2, -4, -4}, {-4, -4, -2, -4}, {2, -4, 4, -4}, {4, -4, 4, -2},
          {4, 2, 4, 4}, {4, 4, 2, 4}, {-2, 4, -4, 4}, {-4, 4, -4, 2}}},
        {"planet frame", planet_frame, {{-5, -5, 5, -5}, {5, -5, 5, 5}, {5, 5, -5, 5}, {-5, 5, -5, -5}}},
    };
    for (const mark_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the previous figure, drawn at the same point, would still be there.
        reset_surface();
        c.draw(100, 200, YELLOW);
        EXPECT_EQ(coloured_pixels(YELLOW), pixels_of(c.segments, 100, 200));
        // Comparing the yellow pixels alone would miss a figure that also draws in another colour;
        // everything outside it must still be black.
        EXPECT_EQ(coloured_pixels(BLACK).size(), std::size_t(screen_width * screen_height) - pixels_of(c.segments, 100, 200).size());
    }
}

TEST_F(Marks, TheFleetMarkMiddlesLieOnTheFleetAndStarbaseMarks) {
    for (auto draw : {fleet_mark_shape, starbase_mark}) {
        reset_surface();
        draw(50, 60, WHITE);
        // The surface is indexed row first, so the y offset m[1] comes before the x offset m[0].
        for (const auto& m : fleet_mark_middles) EXPECT_EQ(screen().pixel[60 + m[1]][50 + m[0]], WHITE);
    }
}

}  // namespace
}  // namespace vantor::test
