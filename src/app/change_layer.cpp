#include "app/change_layer.h"

#include <cstdlib>

namespace vantor {

namespace {

enum class shape { none, ring, diamond, cross, plus, square, underline, arrow, corner };

struct mark_style {
    shape figure;
    int color;
};

// By change_kind, in its order.
constexpr mark_style styles[change_kind_count] = {
    {shape::ring, LIGHTGREEN},      // planet won
    {shape::ring, LIGHTRED},        // planet lost
    {shape::ring, YELLOW},          // planet changing hands between others
    {shape::diamond, WHITE},        // planet newly seen
    {shape::cross, DARKGRAY},       // planet no longer listed
    {shape::underline, LIGHTCYAN},  // production changed
    {shape::plus, LIGHTMAGENTA},    // new fleet
    {shape::cross, MAGENTA},        // fleet gone
    {shape::none, 0},               // renumbered: its other changes are marked
    {shape::arrow, LIGHTMAGENTA},   // fleet moved
    {shape::corner, LIGHTBLUE},     // mission changed
    {shape::corner, LIGHTBLUE},     // destination changed
    {shape::corner, BLUE},          // ship counts changed
    {shape::square, LIGHTCYAN},     // new starbase
    {shape::square, DARKGRAY},      // starbase gone
    {shape::arrow, CYAN},           // starbase moved
    {shape::corner, CYAN},          // starbase retargeted
    {shape::none, 0},               // empires and profile have no sector
    {shape::none, 0},
    {shape::none, 0},
    {shape::none, 0},
    {shape::none, 0},               // reports: their sectors are marked already
    {shape::none, 0},
    {shape::none, 0},
};

void dot(frame& f, int x, int y, int c) {
    if (x >= 0 && x < screen_width && y >= 0 && y < screen_height) f.pixel[y][x] = std::uint8_t(c);
}

void segment(frame& f, int x1, int y1, int x2, int y2, int c) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    for (int err = dx + dy;;) {
        dot(f, x1, y1, c);
        if (x1 == x2 && y1 == y2) return;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

// The midpoint circle of radius r.
void ring(frame& f, int cx, int cy, int r, int c) {
    for (int x = r, y = 0, err = 1 - r; x >= y; ++y) {
        for (const auto& [px, py] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            dot(f, cx + px, cy + py, c);
        if (err < 0) err += 2 * y + 3;
        else err += 2 * (y - --x) + 3;
    }
}

// An arrow from (x1, y1) to (x2, y2), its head two short strokes at the end.
void arrow(frame& f, int x1, int y1, int x2, int y2, int c) {
    segment(f, x1, y1, x2, y2, c);
    const int dx = x2 - x1, dy = y2 - y1;
    const int len = std::max(std::abs(dx), std::abs(dy));
    if (len == 0) return;
    const int ux = dx * 4 / len, uy = dy * 4 / len;  // four pixels back along the shaft
    segment(f, x2, y2, x2 - ux - uy, y2 - uy + ux, c);
    segment(f, x2, y2, x2 - ux + uy, y2 - uy - ux, c);
}

void draw_mark(frame& f, const map_geometry& g, const change& ch) {
    const mark_style st = styles[int(ch.kind)];
    if (st.figure == shape::none || !ch.has_cell) return;
    const int px = g.grid_x(ch.x), py = g.grid_y(ch.y);
    const int c = st.color;
    switch (st.figure) {
        case shape::ring: ring(f, px, py, 6, c); break;
        case shape::diamond:
            segment(f, px, py - 6, px + 6, py, c);
            segment(f, px + 6, py, px, py + 6, c);
            segment(f, px, py + 6, px - 6, py, c);
            segment(f, px - 6, py, px, py - 6, c);
            break;
        case shape::cross:
            segment(f, px - 4, py - 4, px + 4, py + 4, c);
            segment(f, px - 4, py + 4, px + 4, py - 4, c);
            break;
        case shape::plus:
            segment(f, px - 5, py, px + 5, py, c);
            segment(f, px, py - 5, px, py + 5, c);
            break;
        case shape::square:
            segment(f, px - 6, py - 6, px + 6, py - 6, c);
            segment(f, px + 6, py - 6, px + 6, py + 6, c);
            segment(f, px + 6, py + 6, px - 6, py + 6, c);
            segment(f, px - 6, py + 6, px - 6, py - 6, c);
            break;
        case shape::underline: segment(f, px - 4, py + 6, px + 4, py + 6, c); break;
        case shape::corner:  // a small flag at the top right of the cell
            segment(f, px + 3, py - 6, px + 7, py - 6, c);
            segment(f, px + 7, py - 6, px + 7, py - 2, c);
            break;
        case shape::arrow:
            if (ch.has_from) arrow(f, g.grid_x(ch.from_x), g.grid_y(ch.from_y), px, py, c);
            break;
        case shape::none: break;
    }
}

}  // namespace

void draw_change_layer(frame& map, const map_geometry& g, const turn_diff& diff) {
    // Arrows first, so the marks of the cells they reach stay on top.
    for (const change& c : diff.changes)
        if (styles[int(c.kind)].figure == shape::arrow) draw_mark(map, g, c);
    for (const change& c : diff.changes)
        if (styles[int(c.kind)].figure != shape::arrow) draw_mark(map, g, c);
}

}  // namespace vantor
