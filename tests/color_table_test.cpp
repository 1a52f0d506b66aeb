// Where the colour table keeps each colour, and the galaxy-map geometry in pairs 45-47.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "data/colors.h"

namespace vantor {
namespace {

// Every flat entry different, so a lookup names the one entry it read.
struct distinct_table {
    color_pairs c;
    distinct_table() {
        // Flat entry 67, for example, holds 1067, and entry_of turns that back into 67.
        for (int f = 0; f < 2 * color_pair_count; ++f) flat_color(c, f) = static_cast<short>(1000 + f);
    }
};

// Meaningful for values that come from a distinct_table.
int entry_of(short value) { return value - 1000; }

TEST(ColorTable, FlatIndexIsTwicePairPlusElement) {
    color_pairs c{};
    for (int p = 0; p < color_pair_count; ++p)
        for (int e = 0; e < 2; ++e) c[p][e] = static_cast<short>(10 * p + e);
    // Reading goes through a const table and the write further down through a non-const one, so
    // both ways into flat_color are used. Flat entry 67 is pair 33, element 1, and reads 331.
    const color_pairs& view = c;
    for (int f = 0; f < 2 * color_pair_count; ++f) EXPECT_EQ(flat_color(view, f), 10 * (f / 2) + f % 2) << f;

    flat_color(c, 67) = -7;
    EXPECT_EQ(c[33][1], -7);
}

// Mission m takes entry 50 + m apart from the two shared ones, so entries 55 and 61 belong to no
// mission code.
TEST(ColorTable, MissionCodesTakeTheirEntries) {
    const distinct_table t;
    // 5 shares 4's entry and 11 shares 10's.
    const int expected[mission_code_count] = {50, 51, 52, 53, 54, 54, 56, 57, 58, 59, 60, 60, 62, 63, 64, 65};
    for (int m = 0; m < mission_code_count; ++m)
        EXPECT_EQ(entry_of(mission_color(t.c, m)), expected[m]) << "mission " << m;
}

// Entry 50 is also what mission 0 takes. The cases hold the nearest codes on both sides, 16 and
// -1, and the limits of a 16-bit number.
TEST(ColorTable, MissionCodesOutsideTheTableTakeTheColourOfNone) {
    const distinct_table t;
    for (int m : {16, 17, -1, -5, 100, 32767, -32768})
        EXPECT_EQ(entry_of(mission_color(t.c, m)), 50) << "mission " << m;
}

TEST(ColorTable, ShipTypesTakeEntries68To74) {
    const distinct_table t;
    const char* names[ship_type_count] = {"BB", "CA", "DD", "AR", "TT", "SC", "ET"};
    for (int k = 0; k < ship_type_count; ++k) EXPECT_EQ(entry_of(ship_type_color(t.c, k)), 68 + k) << names[k];
}

TEST(ColorTable, ProductionBandsTakeEntries76To88) {
    const distinct_table t;
    // Band 0 is labelled 30 and reads entry 76; band 12 is labelled 150 and reads entry 88.
    for (int k = 0; k < band_count; ++k)
        EXPECT_EQ(entry_of(band_color(t.c, k)), 76 + k) << "band labelled " << 30 + 10 * k;
}

// Which entry comes back is left open; what counts is that it stays within the part. Plain
// addition would give 68 + 7 = 75 for ship type 7 and 76 + 13 = 89 for band 13, both outside.
TEST(ColorTable, ShipTypesAndBandsOutsideTheirRangeReadInsideTheirPart) {
    const distinct_table t;
    for (int k : {7, 8, -1, 1000, -1000}) {
        const int f = entry_of(ship_type_color(t.c, k));
        EXPECT_GE(f, 68) << "ship type " << k;
        EXPECT_LE(f, 74) << "ship type " << k;
    }
    for (int k : {13, 14, -1, 1000, -1000}) {
        const int f = entry_of(band_color(t.c, k));
        EXPECT_GE(f, 76) << "band " << k;
        EXPECT_LE(f, 88) << "band " << k;
    }
}

// Pair 33 is flat entries 2 * 33 = 66 and 67, so the same place is checked by pair and by flat
// index.
TEST(ColorTable, MarkColoursArePair33) {
    const distinct_table t;
    EXPECT_EQ(fleet_mark_color(t.c), t.c[33][0]);
    EXPECT_EQ(starbase_mark_color(t.c), t.c[33][1]);
    EXPECT_EQ(entry_of(fleet_mark_color(t.c)), 66);
    EXPECT_EQ(entry_of(starbase_mark_color(t.c)), 67);
}

// Empire numbers start at 1, so 0 has no pair either.
TEST(ColorTable, OnlyEmpires1To25HaveAPair) {
    for (int n = -3; n <= 30; ++n) EXPECT_EQ(has_empire_pair(n), n >= 1 && n <= 25) << n;
    EXPECT_FALSE(has_empire_pair(-32768));
    EXPECT_FALSE(has_empire_pair(32767));
}

// ---- map geometry ----

struct tier {
    short n, cw, ch, xoff, yoff;
};
const tier tiers[] = {{18, 30, 22, 25, 30}, {27, 20, 16, 25, 0}, {36, 18, 12, -5, 15}, {45, 14, 10, 0, -2}};

map_geometry geometry_of(const tier& t) {
    map_geometry g;
    g.cw = t.cw;
    g.ch = t.ch;
    g.n = t.n;
    g.xoff = t.xoff;
    g.yoff = t.yoff;
    return g;
}

TEST(MapGeometry, GridPointsOfEveryTier) {
    for (const tier& t : tiers) {
        const map_geometry g = geometry_of(t);
        for (short i = 0; i <= t.n; ++i) {
            EXPECT_EQ(g.grid_x(i), t.cw * i + t.xoff) << "N " << t.n << " x " << i;
            EXPECT_EQ(g.grid_y(i), 479 - (t.ch * i + t.yoff)) << "N " << t.n << " y " << i;
        }
    }
}

TEST(MapGeometry, TheCornersOfEveryTier) {
    struct corner {
        short n;
        short x0, y0, xn, yn;  // grid points of cell (0, 0) and cell (N, N)
    };
    // Grid points are not clipped to the screen. For N 36 the far corner is x = 18 * 36 - 5 = 643,
    // past the last column 639, and for N 45 the first row is 479 + 2 = 481, below the last line.
    const corner corners[] = {
        {18, 25, 449, 565, 53}, {27, 25, 479, 565, 47}, {36, -5, 464, 643, 32}, {45, 0, 481, 630, 31}};
    for (std::size_t k = 0; k < std::size(tiers); ++k) {
        const map_geometry g = geometry_of(tiers[k]);
        const corner& c = corners[k];
        // The two arrays are matched by position, so a tier added or moved in one of them stops
        // the test here.
        ASSERT_EQ(g.n, c.n);
        EXPECT_EQ(g.grid_x(0), c.x0) << c.n;
        EXPECT_EQ(g.grid_y(0), c.y0) << c.n;
        EXPECT_EQ(g.grid_x(c.n), c.xn) << c.n;
        EXPECT_EQ(g.grid_y(c.n), c.yn) << c.n;
    }
}

// On a grid point the division leaves no remainder, so the index must come back exactly, also
// where the point lies off the screen.
TEST(MapGeometry, TheWayBackGivesEveryGridIndex) {
    for (const tier& t : tiers) {
        const map_geometry g = geometry_of(t);
        for (short i = 0; i <= t.n; ++i)
            for (short j = 0; j <= t.n; ++j) {
                EXPECT_EQ(g.map_x(g.grid_x(i)), i) << "N " << t.n << " cell " << i << "," << j;
                EXPECT_EQ(g.map_y(g.grid_y(j)), j) << "N " << t.n << " cell " << i << "," << j;
            }
    }
}

// Because the quotient is cut toward zero, index 0 reaches to both sides of its grid point. With
// cw 18 and xoff -5, px + 5 may run from -17 to 17, so px from -22 to 12 gives cell 0, and -23 is
// the first to give -1.
TEST(MapGeometry, TheWayBackTruncatesTowardZero) {
    struct probe {
        short cw, ch, xoff, yoff;
        short px, py;
        short mx, my;
    };
    const probe probes[] = {
        {18, 12, -5, 15, 12, 464, 0, 0},     // just past the grid point: same cell
        {18, 12, -5, 15, 30, 453, 1, 0},     // (30 + 5) / 18 = 1, (479 - 15 - 453) / 12 = 0
        {18, 12, -5, 15, -10, 470, 0, 0},    // -5 / 18 and -6 / 12 truncate to 0, not -1
        {18, 12, -5, 15, -23, 476, -1, -1},  // -18 / 18, -12 / 12
        {14, 10, 0, -2, -13, 490, 0, 0},     // -13 / 14, -9 / 10
        {14, 10, 0, -2, -14, 492, -1, -1},
        {30, 22, 25, 30, 54, 428, 0, 0},     // 29 / 30, 21 / 22
        {30, 22, 25, 30, 55, 427, 1, 1},
    };
    for (const probe& p : probes) {
        // The way back needs cell sizes and offsets but not n, which stays at its default.
        map_geometry g;
        g.cw = p.cw;
        g.ch = p.ch;
        g.xoff = p.xoff;
        g.yoff = p.yoff;
        EXPECT_EQ(g.map_x(p.px), p.mx) << "px " << p.px;
        EXPECT_EQ(g.map_y(p.py), p.my) << "py " << p.py;
    }
}

TEST(MapGeometry, AZeroCellSizeGivesIndexZero) {
    map_geometry g;  // all zero: a table no repaint has written yet
    for (short p : {0, 1, 479, -1, 640, 32767, -32768}) {
        EXPECT_EQ(g.map_x(p), 0) << p;
        EXPECT_EQ(g.map_y(p), 0) << p;
    }
    // With the offsets set the numerators are no longer the bare pixel, but a cell size of 0 must
    // still give 0 and not reach a division.
    g.xoff = 25;
    g.yoff = 30;
    EXPECT_EQ(g.map_x(300), 0);
    EXPECT_EQ(g.map_y(100), 0);
}

TEST(MapGeometry, GridPointsWrapAsSixteenBitNumbers) {
    map_geometry g;
    g.cw = 1000;
    g.ch = 1000;
    EXPECT_EQ(g.grid_x(40), -25536);  // 40000 - 65536
    EXPECT_EQ(g.grid_y(40), 26015);   // 479 - 40000 + 65536
    g.cw = 30;
    // Here the product is small and it is adding the offset that passes 32767.
    g.xoff = 32767;
    EXPECT_EQ(g.grid_x(1), -32739);  // 32797 - 65536
}

TEST(MapGeometry, StoreWritesPairs45To47AndNothingElse) {
    // The table is shared by the four rounds, so each store must also replace what the tier before
    // it left.
    distinct_table t;
    const distinct_table before;
    for (const tier& k : tiers) {
        store_geometry(t.c, geometry_of(k));
        // Flat entries 0 to 89 are pairs 0 to 44, the colours proper, which must keep their first
        // values.
        for (int f = 0; f < 90; ++f) EXPECT_EQ(flat_color(t.c, f), flat_color(before.c, f)) << "flat entry " << f;
        EXPECT_EQ(t.c[45][0], k.cw);
        EXPECT_EQ(t.c[45][1], k.ch);
        EXPECT_EQ(t.c[46][0], k.n);
        // This element held 1093 at the start, so a 0 shows that the store writes it and does not
        // skip it.
        EXPECT_EQ(t.c[46][1], 0);
        EXPECT_EQ(t.c[47][0], k.xoff);
        EXPECT_EQ(t.c[47][1], k.yoff);
    }
}

TEST(MapGeometry, TheTableGivesBackWhatWasStored) {
    for (const tier& k : tiers) {
        distinct_table t;
        store_geometry(t.c, geometry_of(k));
        const map_geometry g = geometry(t.c);
        EXPECT_EQ(g.cw, k.cw);
        EXPECT_EQ(g.ch, k.ch);
        EXPECT_EQ(g.n, k.n);
        EXPECT_EQ(g.xoff, k.xoff);
        EXPECT_EQ(g.yoff, k.yoff);
        for (short i = 0; i <= k.n; ++i) {
            // These overloads read the table directly and must agree with the formula for a
            // map_geometry.
            EXPECT_EQ(grid_x(t.c, i), k.cw * i + k.xoff) << "N " << k.n << " x " << i;
            EXPECT_EQ(grid_y(t.c, i), 479 - (k.ch * i + k.yoff)) << "N " << k.n << " y " << i;
        }
    }
}

TEST(MapGeometry, TheSecondElementOfPair46IsNotPartOfIt) {
    distinct_table t;
    t.c[45][0] = 20;
    t.c[45][1] = 16;
    t.c[46][0] = 27;
    // A value unlike the other five, so it would stand out if it were read into a field.
    t.c[46][1] = 99;
    t.c[47][0] = 25;
    t.c[47][1] = 0;
    const map_geometry g = geometry(t.c);
    EXPECT_EQ(g.cw, 20);
    EXPECT_EQ(g.ch, 16);
    EXPECT_EQ(g.n, 27);
    EXPECT_EQ(g.xoff, 25);
    EXPECT_EQ(g.yoff, 0);
}

}  // namespace
}  // namespace vantor
