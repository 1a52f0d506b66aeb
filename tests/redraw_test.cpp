// The galaxy map painter: tiers, transform, symbols, the empty-cell pass, the
// row-list rules and every way the file can end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/font8x8.h"
#include "platform/surface.h"
#include "program/vantor.h"
#include "map/redraw.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/planet_file.h"
#include "support/pixels.h"
#include "support/test_support.h"
#include "ui/menu_bar.h"

namespace vantor::test {
namespace {

constexpr int background = MAGENTA;  // what the screen held before the repaint

class Map : public vantor_test {};
class RowList : public vantor_test {};
class SizingCount : public vantor_test {};
class EndOfFile : public vantor_test {};
class MissingPlanetFile : public vantor_test {};

struct painted {
    color_pairs colors{};
    frame screen{};
    int status = 0;
};

void fill_screen(int c) {
    set_fill_style(SOLID_FILL, c);
    bar(0, 0, 639, 479);
}

// Repaints from planet_txt over a magenta screen; `before` draws on it first.
painted paint(const std::string& planet_txt, const std::function<void()>& before = {},
              const std::function<void(color_pairs&)>& set_colors = {}) {
    temp_dir dir;
    dir.write("planet.txt", planet_txt);
    in_directory here(dir.path());
    painted p;
    for (int e = 0; e < 25; ++e) p.colors[e][0] = p.colors[e][1] = CYAN;
    if (set_colors) set_colors(p.colors);
    reset_surface();
    fill_screen(background);
    if (before) before();
    const run_result r = run_scripted(hand_script().hold(1000000).text(), [&] { redraw_screen(p.colors); });
    p.screen = r.screen;
    p.status = r.status;
    return p;
}

int dot_color(int x, int y) { return x % 10 == 0 || y % 10 == 0 ? LIGHTGREEN : GREEN; }

void expect_geometry(const color_pairs& colors, const map_tier& t) {
    EXPECT_EQ(colors[45][0], t.cw);
    EXPECT_EQ(colors[45][1], t.ch);
    EXPECT_EQ(colors[46][0], t.n);
    EXPECT_EQ(colors[46][1], 0);
    EXPECT_EQ(colors[47][0], t.xoff);
    EXPECT_EQ(colors[47][1], t.yoff);
}

struct tier_case {
    int count;
    const map_tier* tier;
};

void PrintTo(const tier_case& c, std::ostream* out) { *out << "count " << c.count << ", " << c.tier->n << " cells"; }
std::string count_name(const ::testing::TestParamInfo<tier_case>& info) {
    const int k = info.param.count;
    return (k < 0 ? "Minus" : "Count") + std::to_string(k < 0 ? -k : k);
}

class Tiers : public vantor_param_test<tier_case> {};

TEST_P(Tiers, CountChoosesTheTierAndItsGeometry) {
    const painted p = paint(planet_file(GetParam().count, ""));
    expect_geometry(p.colors, *GetParam().tier);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, Tiers,
                         ::testing::Values(tier_case{-1, &tier18}, tier_case{0, &tier18},
                                           tier_case{44, &tier18}, tier_case{45, &tier27},
                                           tier_case{79, &tier27}, tier_case{80, &tier36},
                                           tier_case{124, &tier36}, tier_case{125, &tier45},
                                           tier_case{300, &tier45}, tier_case{32767, &tier45},
                                           tier_case{32768, &tier45}, tier_case{33000, &tier45},
                                           tier_case{65536, &tier45}),
                         count_name);

// With no planets every cell is cleared down to its dot: inside the union of the
// cell boxes only dots and black remain, and the ring just outside is untouched.
class EmptyMap : public vantor_param_test<tier_case> {};

TEST_P(EmptyMap, DotsAtTheTableCentresAndTheUnionCleared) {
    const map_tier& t = *GetParam().tier;
    const painted p = paint(planet_file(GetParam().count, ""));
    std::vector<std::vector<int>> expected(480, std::vector<int>(640, background));
    for (int y = std::max(t.y1, 0); y <= std::min(t.y2, 479); ++y)
        for (int x = std::max(t.x1, 0); x <= std::min(t.x2, 639); ++x) expected[y][x] = BLACK;
    for (int gx = 1; gx <= t.n; ++gx)
        for (int gy = 1; gy <= t.n; ++gy) {
            const int px = centre_x(t, gx), py = centre_y(t, gy);
            if (px <= 639) expected[py][px] = dot_color(gx, gy);
        }
    // A centre off the screen reads black, so the last column of the 36-cell tier
    // counts as holding planets and its strip on the screen keeps what it had.
    if (t.last_x > 639)
        for (int y = t.y1; y <= t.y2; ++y)
            for (int x = t.last_x - t.cw / 2 + 1; x <= 639; ++x) expected[y][x] = background;
    int wrong = 0;
    for (int y = 0; y < 480 && wrong < 5; ++y)
        for (int x = 0; x < 640 && wrong < 5; ++x)
            if (at(p.screen, x, y) != expected[y][x]) {
                ADD_FAILURE() << "(" << x << ", " << y << ") is " << at(p.screen, x, y) << ", expected "
                              << expected[y][x];
                ++wrong;
            }
}

INSTANTIATE_TEST_SUITE_P(EveryTier, EmptyMap,
                         ::testing::Values(tier_case{0, &tier18}, tier_case{50, &tier27},
                                           tier_case{100, &tier36}, tier_case{200, &tier45}),
                         count_name);

// The glyph's pixels are white, except the centre (cx, cy), which is black.
bool shows_glyph(const frame& f, unsigned char ch, int left, int top, int cx, int cy) {
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const int x = left + c, y = top + r;
            if (x == cx && y == cy) {
                if (at(f, x, y) != BLACK) return false;
            } else if ((font8x8[ch][r] & (0x80 >> c)) && at(f, x, y) != WHITE) {
                return false;
            }
        }
    return true;
}

std::string fixture_planets(const std::string& dir) {
    return read_file(source_path("tests/fixtures/" + dir + "/planet.txt"));
}

struct fixture_case {
    const char* dir;
    const map_tier* tier;
};

void PrintTo(const fixture_case& c, std::ostream* out) { *out << c.dir; }

// Each fixture is a listing in the sample turns' layout (an index of every planet
// by name with page breaks, then the list by coordinates) whose count is just at
// its tier's threshold, with planets in the four corners of the map.
class TierFixtures : public vantor_param_test<fixture_case> {};

TEST_P(TierFixtures, CornerPlanetsAtTheTableCentres) {
    const map_tier& t = *GetParam().tier;
    const painted p = paint(fixture_planets(GetParam().dir), {}, [](color_pairs& colors) {
        colors[0][0] = YELLOW;
        colors[24][0] = LIGHTRED;
    });
    expect_geometry(p.colors, t);
    const auto centre = [&](int x, int y) { return std::pair{centre_x(t, x), centre_y(t, y)}; };
    auto [x1, y1] = centre(1, 1);
    EXPECT_EQ(at(p.screen, x1 + 2, y1 - 2), YELLOW);  // empire 1
    EXPECT_EQ(at(p.screen, x1, y1), BLACK);
    auto [x2, y2] = centre(1, t.n);
    EXPECT_TRUE(shows_glyph(p.screen, '*', x2 - 3, y2 - 3, x2, y2));
    if (t.last_x > 639) return;  // the last column is off the screen
    auto [x3, y3] = centre(t.n, t.n);
    EXPECT_TRUE(shows_glyph(p.screen, '?', x3 - 4, y3 - 3, x3, y3));
    auto [x4, y4] = centre(t.n, 1);
    EXPECT_EQ(at(p.screen, x4 + 2, y4 - 2), LIGHTRED);  // empire 25
}

INSTANTIATE_TEST_SUITE_P(EveryTier, TierFixtures,
                         ::testing::Values(fixture_case{"map-tier18", &tier18}, fixture_case{"map-tier27", &tier27},
                                           fixture_case{"map-tier36", &tier36}, fixture_case{"map-tier45", &tier45}),
                         [](const auto& info) { return std::string(info.param.dir + 4); });

TEST_F(Map, DotsAreLightGreenOnEveryTenthRowAndColumn) {
    const painted p = paint(planet_file(200, ""));
    for (auto [x, y, c] : std::vector<std::tuple<int, int, int>>{
             {1, 1, GREEN}, {9, 11, GREEN}, {10, 3, LIGHTGREEN}, {3, 20, LIGHTGREEN},
             {40, 40, LIGHTGREEN}, {45, 45, GREEN}, {30, 1, LIGHTGREEN}})
        EXPECT_EQ(at(p.screen, centre_x(tier45, x), centre_y(tier45, y)), c) << x << "," << y;
}

// The cell box of tier 18 around (px, py) as the symbol table defines it:
// black, the figure's pixels, a black centre. 'A'/'B' are the two colours.
using cell_picture = std::vector<std::string>;

cell_picture glyph_picture(unsigned char ch, int dx, int dy) {
    cell_picture pic(23, std::string(31, '.'));  // (px-15, py-11)-(px+15, py+11)
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (font8x8[ch][r] & (0x80 >> c)) pic[11 + dy + r][15 + dx + c] = 'W';
    pic[11][15] = '.';
    return pic;
}

cell_picture marker_picture() {
    cell_picture pic(23, std::string(31, '.'));
    const char* square[5] = {"BAAAA", "BBAAA", "BB.AA", "BBBBA", "BBBBB"};
    for (int r = 0; r < 5; ++r) pic[9 + r].replace(13, 5, square[r]);
    return pic;
}

struct symbol_case {
    const char* owner;
    cell_picture picture;
    int first, second;  // the colours of A and B
};

void PrintTo(const symbol_case& c, std::ostream* out) { *out << "owner " << c.owner; }

class Symbols : public vantor_param_test<symbol_case> {};

TEST_P(Symbols, CellBoxShowsExactlyTheSymbol) {
    const symbol_case& s = GetParam();
    const painted p = paint(planet_file(0, planet_row(9, 9, s.owner)), {}, [](color_pairs& colors) {
        colors[6][0] = LIGHTRED;
        colors[6][1] = YELLOW;
        colors[24][0] = BLUE;
        colors[24][1] = BROWN;
    });
    const int px = 295, py = 251;  // cell (9, 9) of tier 18
    for (int r = 0; r < 23; ++r)
        for (int c = 0; c < 31; ++c) {
            const char want = s.picture[r][c];
            const int expected = want == 'W' ? WHITE : want == 'A' ? s.first : want == 'B' ? s.second : BLACK;
            EXPECT_EQ(at(p.screen, px - 15 + c, py - 11 + r), expected) << "at offset " << c - 15 << "," << r - 11;
        }
}

INSTANTIATE_TEST_SUITE_P(
    EveryOwner, Symbols,
    ::testing::Values(symbol_case{"?", glyph_picture('?', -4, -3), 0, 0},
                      symbol_case{"N", glyph_picture('*', -3, -3), 0, 0},
                      symbol_case{"#7", marker_picture(), LIGHTRED, YELLOW},
                      symbol_case{"#25", marker_picture(), BLUE, BROWN},
                      // Empires the table has no pair for are drawn in white.
                      symbol_case{"#26", marker_picture(), WHITE, WHITE},
                      symbol_case{"#0", marker_picture(), WHITE, WHITE},
                      symbol_case{"#-3", marker_picture(), WHITE, WHITE},
                      symbol_case{"#x", marker_picture(), WHITE, WHITE}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Map, StartupPaintsTheMinimalTurn) {
    const run_result r = run_headless(source_path("tests/fixtures/minimal"), hand_script().close_welcome_box().text());
    EXPECT_EQ(r.status, 0);
    // (3, 4) belongs to empire 1, colours 1 and 8 in colors.cfg; (7, 9) has no owner.
    EXPECT_EQ(at(r.screen, 117, 359), BLUE);
    EXPECT_EQ(at(r.screen, 113, 359), DARKGRAY);
    EXPECT_EQ(at(r.screen, 115, 361), BLACK);
    EXPECT_TRUE(shows_glyph(r.screen, '*', 232, 248, 235, 251));
}

// A name index of 33,000 rows counts on past the 16-bit limit: the turn is drawn as one
// of 32,767 rows, in the largest map, and the rows near y = 20 (which the smallest map
// would put over the menu bar) leave the menu bar as start-up drew it.
TEST_F(Map, ANameIndexOf33000RowsIsDrawnAsOneOf32767) {
    const std::string rows = planet_row(10, 20, "N") + planet_row(30, 21, "?") + planet_row(45, 45, "N") +
                             planet_row(1, 1, "?");
    const auto start_with_index_of = [&](int k) {
        temp_dir dir;
        dir.copy_from("tests/fixtures/minimal");
        dir.write("planet.txt", planet_file(k, rows));
        return run_headless(dir.path(), hand_script().close_welcome_box().text());
    };
    const run_result big = start_with_index_of(33000), limit = start_with_index_of(32767);
    const run_result minimal = run_headless(source_path("tests/fixtures/minimal"), hand_script().close_welcome_box().text());
    ASSERT_EQ(big.status, 0);
    EXPECT_TRUE(expect_restored(limit.screen, big.screen, 0, 0, 639, 479));
    const int x = centre_x(tier45, 10), y = centre_y(tier45, 20);
    EXPECT_TRUE(shows_glyph(big.screen, '*', x - 3, y - 3, x, y));
    const rect bar = menu_bar_area;
    EXPECT_TRUE(expect_restored(minimal.screen, big.screen, bar.x1, bar.y1, bar.x2, bar.y2));
}

TEST_F(Map, EmptyCellPassClearsCellsDownToTheirDot) {
    const painted p = paint(planet_file(0, planet_row(3, 3, "?")), [] {
        set_color(YELLOW);
        line(40, 300, 580, 300);     // across the cells of row 7
        put_pixel(295, 251, BLACK);  // the centre of the empty cell (9, 9): the dot goes over it
        put_pixel(300, 255, YELLOW);
    });
    for (int x = 40; x <= 580; ++x) EXPECT_EQ(at(p.screen, x, 300), BLACK) << x;
    EXPECT_EQ(at(p.screen, 295, 251), GREEN);
    EXPECT_EQ(at(p.screen, 300, 255), BLACK);
    EXPECT_TRUE(shows_glyph(p.screen, '?', 111, 380, 115, 383));  // the planet at (3, 3) stays
}

TEST_F(Map, CellWhoseCentreIsBlackAtTheLastPassKeepsItsDrawing) {
    // 30 * 30585 + 25 wraps to 71: this row's box (56-86) covers the centre of
    // the empty cell (2, 9) at x 85 and paints it black.
    const painted p = paint(planet_file(0, planet_row(30585, 9, "?")), [] {
        put_pixel(95, 245, YELLOW);   // in the box of (2, 9), outside the row's box
        put_pixel(120, 245, YELLOW);  // in the box of (3, 9)
    });
    EXPECT_EQ(at(p.screen, 85, 251), BLACK);
    EXPECT_EQ(at(p.screen, 95, 245), YELLOW);
    EXPECT_EQ(at(p.screen, 120, 245), BLACK);
}

TEST_F(Map, DrawingsOutsideTheUnionOfCellBoxesStay) {
    const painted p = paint(planet_file(0, planet_row(1, 1, "N")), [] {
        set_color(YELLOW);
        line(39, 30, 39, 470);   // just left of column 1's boxes
        line(581, 30, 581, 470); // just right of column 18's
        line(0, 41, 639, 41);    // just above row 18
    });
    for (int y = 30; y <= 470; ++y) {
        EXPECT_EQ(at(p.screen, 39, y), YELLOW) << y;
        EXPECT_EQ(at(p.screen, 581, y), YELLOW) << y;
    }
    for (int x = 0; x < 640; ++x) EXPECT_EQ(at(p.screen, x, 41), YELLOW) << x;
    EXPECT_EQ(at(p.screen, 40, 300), BLACK);
}

TEST_F(Map, CoordinatesOutsideTheMapAreDrawnWhereTheyFallAndKept) {
    const painted p = paint(planet_file(0, planet_row(0, 5, "N") + planet_row(19, 19, "?") + planet_row(0, 0, "#2")));
    EXPECT_TRUE(shows_glyph(p.screen, '*', 22, 336, 25, 339));  // (0, 5): centre (25, 339)
    EXPECT_TRUE(shows_glyph(p.screen, '?', 591, 28, 595, 31));  // (19, 19): centre (595, 31)
    EXPECT_EQ(at(p.screen, 27, 447), CYAN);                     // (0, 0): centre (25, 449)
    EXPECT_EQ(at(p.screen, 25, 449), BLACK);
}

TEST_F(Map, FiguresNearTheSixteenBitLimitStayOffTheScreen) {
    // 30 * 7645 + 25 = 229375, which wraps to 32767: the centre x.
    const painted p = paint(planet_file(0, planet_row(7645, 9, "#3", "Edge")));
    // A wrapped edge would run across the whole screen, through both strips beside the map.
    for (int y = 0; y < 480; ++y)
        for (int x : {0, 20, 39, 581, 639}) ASSERT_EQ(at(p.screen, x, y), background) << x << "," << y;
}

TEST_F(Map, LastColumnOfTheThirtySixCellTierWritesNothingOutsideTheFrame) {
    std::string rows;
    for (int y = 1; y <= 36; ++y) rows += planet_row(36, y, y % 2 ? "#1" : "?");
    const painted p = paint(planet_file(100, rows));
    expect_geometry(p.colors, tier36);
    // A write past x = 639 of one row would land at the start of the next.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 4; ++x) ASSERT_EQ(at(p.screen, x, y), background) << x << "," << y;
    // The on-screen part of a planet cell's box (634-652) is cleared.
    EXPECT_EQ(at(p.screen, 639, centre_y(tier36, 5)), BLACK);
}

TEST_F(Map, TheLaterOfTwoRowsForOneCellIsSeen) {
    const painted p = paint(planet_file(0, planet_row(9, 9, "?") + planet_row(9, 9, "#1")), {}, [](color_pairs& colors) {
        colors[0][0] = YELLOW;
        colors[0][1] = LIGHTRED;
    });
    EXPECT_EQ(at(p.screen, 297, 249), YELLOW);
    EXPECT_EQ(at(p.screen, 293, 249), LIGHTRED);
    for (int y = 248; y < 256; ++y)
        for (int x = 291; x < 299; ++x) EXPECT_NE(at(p.screen, x, y), WHITE) << x << "," << y;
}

// Whether the cell (x, y) of tier 18 shows a planet (its centre is black).
bool planet_at(const painted& p, int x, int y) { return at(p.screen, centre_x(tier18, x), centre_y(tier18, y)) == BLACK; }

TEST_F(RowList, PageBreakAndTheThreeLinesAfterItAreSkipped) {
    const painted p = paint(planet_file(
        0, planet_row(2, 2, "?") + " More planets on the next page\n" + planet_row(4, 4, "?") + planet_row(5, 5, "N") +
               planet_row(6, 6, "#1") + planet_row(7, 7, "?") + planet_row(8, 8, "N")));
    EXPECT_TRUE(planet_at(p, 2, 2));
    EXPECT_FALSE(planet_at(p, 4, 4));
    EXPECT_FALSE(planet_at(p, 5, 5));
    EXPECT_FALSE(planet_at(p, 6, 6));
    EXPECT_TRUE(planet_at(p, 7, 7));
    EXPECT_TRUE(planet_at(p, 8, 8));
}

TEST_F(RowList, BlankLinesBetweenRowsAreSkipped) {
    const painted p = paint(planet_file(0, planet_row(2, 2, "?") + "\n\n   \n" + planet_row(3, 3, "N")));
    EXPECT_TRUE(planet_at(p, 2, 2));
    EXPECT_TRUE(planet_at(p, 3, 3));
}

struct list_end_case {
    const char* name;
    const char* line;
};

void PrintTo(const list_end_case& c, std::ostream* out) { *out << c.name; }

class RowListEnd : public vantor_param_test<list_end_case> {};

TEST_P(RowListEnd, NothingAfterTheEndIsDrawn) {
    const painted p = paint(planet_file(0, planet_row(2, 2, "?") + GetParam().line + planet_row(3, 3, "N")));
    EXPECT_TRUE(planet_at(p, 2, 2));
    EXPECT_FALSE(planet_at(p, 3, 3));
}

INSTANTIATE_TEST_SUITE_P(Ends, RowListEnd,
                         ::testing::Values(list_end_case{"SingleNumber", "  2\n"},
                                           list_end_case{"SingleNumberCrLf", "  2\r\n"},
                                           list_end_case{"Parenthesis", " (Totals)\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowList, LastRowWithoutLineEndIsDrawn) {
    std::string rows = planet_row(2, 2, "?") + planet_row(3, 3, "N");
    rows.pop_back();
    const painted p = paint(planet_file(0, rows));
    EXPECT_TRUE(planet_at(p, 3, 3));
}

TEST_F(RowList, OwnerScanRunsOnIntoTheNextLine) {
    // (2, 2) has no owner code on its line: it takes the 'N' of the next line,
    // which is consumed with it and not drawn as (7, 7).
    const painted p = paint(planet_file(0, planet_row(2, 2, "") + planet_row(7, 7, "N", "Bbbb") + planet_row(4, 4, "?")));
    EXPECT_TRUE(shows_glyph(p.screen, '*', 82, 402, 85, 405));
    EXPECT_FALSE(planet_at(p, 7, 7));
    EXPECT_TRUE(planet_at(p, 4, 4));
}

TEST_F(RowList, OwnerLettersInsideTheNameBlockAreSkipped) {
    const painted p = paint(planet_file(0, planet_row(2, 2, "#1", "N?#No Name Nebula #?N")), {}, [](color_pairs& colors) {
        colors[0][0] = YELLOW;
        colors[0][1] = LIGHTRED;
    });
    EXPECT_EQ(at(p.screen, 87, 403), YELLOW);  // the marker's top-right corner
}

TEST_F(RowList, CrLfLineEndsAndCtrlZEnd) {
    std::string text = planet_file(0, planet_row(2, 2, "?") + "\x1a" + planet_row(3, 3, "N"));
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const painted p = paint(crlf);
    EXPECT_TRUE(planet_at(p, 2, 2));
    EXPECT_FALSE(planet_at(p, 3, 3));
}

// When the count meets the end of the file it stands as it is then (no final
// subtraction); the painter goes on with whatever row list the file holds.
struct sizing_end_case {
    const char* name;
    std::string text;
    const map_tier* tier;
};

std::string listed(int lines) {
    std::string text = "Total\n X,Y\n";
    for (int i = 0; i < lines; ++i) text += " 1, 1  Known\n";
    return text;
}

void PrintTo(const sizing_end_case& c, std::ostream* out) { *out << c.name; }

class SizingEnd : public vantor_param_test<sizing_end_case> {};

TEST_P(SizingEnd, TierOfTheCountReached) {
    const painted p = paint(GetParam().text);
    expect_geometry(p.colors, *GetParam().tier);
    // The map is still cleared down to its dots.
    EXPECT_EQ(at(p.screen, GetParam().tier->x1, GetParam().tier->y1), BLACK);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SizingEnd,
    ::testing::Values(sizing_end_case{"EmptyFile", "", &tier18},
                      sizing_end_case{"NoCommaLine", "Total\nnothing here\n", &tier18},
                      sizing_end_case{"AfterAStepBack", "Total\n X,Y\nno comma\n", &tier18},
                      sizing_end_case{"FortyFourListed", listed(44), &tier18},
                      sizing_end_case{"FortyFiveListed", listed(45), &tier27},
                      sizing_end_case{"EightyListed", listed(80), &tier36},
                      sizing_end_case{"NoStopLineRowsCounted", listed(120) + "(Coordinates)\n" + planet_row(1, 1, "?") +
                                                                   planet_row(2, 2, "?") + planet_row(3, 3, "?") + planet_row(4, 4, "?"),
                                      &tier36},
                      // Past 32,767 the count goes on: never wrapped to a negative one.
                      sizing_end_case{"NoSixteenBitWrap", listed(32768), &tier45}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SizingCount, RowsAreDrawnWhenTheStopLineIsMissing) {
    const painted p = paint("Total\n X,Y\n(Coordinates)\n" + planet_row(3, 4, "?"));
    expect_geometry(p.colors, tier18);
    EXPECT_TRUE(planet_at(p, 3, 4));
}

TEST_F(SizingCount, LinesLongerThanEightyCountAsTwoReads) {
    // 45 listed planets give a count of 44; one of them is 85 characters long,
    // and its second read ("ab,cd", third character ',') counts as a line too.
    std::string text = "Total\n X,Y\n";
    for (int i = 0; i < 44; ++i) text += " 1, 1  Known\n";
    text += " 1, 1" + std::string(75, '.') + "ab,cd\n\n Planets known\n(Coordinates)\n";
    const painted p = paint(text);
    expect_geometry(p.colors, tier27);
}

TEST_F(EndOfFile, CutAnywhereTheRepaintEndsAndDrawsOnlyInsideTheMap) {
    const std::string full = planet_file(2, planet_row(2, 2, "?") + planet_row(3, 3, "#1") + "\n" + planet_row(4, 4, "N") +
                                                " More\n" + planet_row(9, 9, "?") + planet_row(9, 9, "?") + planet_row(9, 9, "?") +
                                                planet_row(5, 5, "#12") + "  7\n");
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        const painted p = paint(full.substr(0, cut));
        ASSERT_EQ(p.status, 0) << cut;
        ASSERT_EQ(p.colors[46][0], 18) << cut;
        for (int y = 0; y < 480; y += 7) {
            ASSERT_EQ(at(p.screen, 20, y), background) << "cut at " << cut;
            ASSERT_EQ(at(p.screen, 600, y), background) << "cut at " << cut;
        }
    }
}

const std::string planet_missing_console =
    "looking for mouse\nmouse found\n"
    "Planet.txt not found\nyou need to create a total planet database list.";

TEST_F(MissingPlanetFile, AtStartupTheTwoLinesAndStatusOne) {
    temp_dir dir;
    dir.copy_from("tests/fixtures/minimal");
    std::filesystem::remove(dir.file("planet.txt"));
    const run_result r = run_headless(dir.path(), hand_script().close_welcome_box().text());
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.script_ran_out);
    EXPECT_EQ(r.console, planet_missing_console);
}

TEST_F(MissingPlanetFile, AtResetTheTwoLinesAndStatusOne) {
    temp_dir dir;
    dir.copy_from("tests/fixtures/minimal");
    in_directory here(dir.path());
    const run_result r = run_scripted(
        hand_script().close_welcome_box().click(300, 12).hold(500).text(), vantor_main, 64,
        [&](const pointer_model& pointer) {
            if (pointer.x() == 300) std::filesystem::remove(dir.file("planet.txt"));
        });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.console, planet_missing_console);
    // The graphics screen is left up: the menu bar and the map are still there.
    EXPECT_EQ(at(r.screen, 0, 2), WHITE);
    EXPECT_EQ(at(r.screen, 115, 361), BLACK);
    EXPECT_EQ(at(r.screen, 117, 359), BLUE);
}

TEST_F(MissingPlanetFile, UpperCaseNameIsFound) {
    temp_dir dir;
    dir.write("PLANET.TXT", planet_file(0, planet_row(3, 3, "?")));
    in_directory here(dir.path());
    color_pairs colors{};
    const run_result r = run_scripted(hand_script().hold(1000).text(), [&] { redraw_screen(colors); });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(colors[46][0], 18);
}

}  // namespace
}  // namespace vantor::test
