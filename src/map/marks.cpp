/*
 * Draws the map's marks as one-pixel lines at fixed offsets from a centre point, and holds drawing
 * off the menu bar while a guard object lives. Each figure leaves the current drawing colour
 * changed. Marks are found again by their pixels, so an offset changed here must change there too.
 */
#include "map/marks.h"

#include <algorithm>

#include "platform/surface.h"
#include "ui/menu_bar.h"

namespace vantor {

// Taking the larger limit means a nested guard never lowers one already in force.
on_the_map::on_the_map() : kept_before_(kept_top_rows()) {
    set_kept_top_rows(std::max(kept_before_, menu_bar_area.y2 + 1));
}

on_the_map::~on_the_map() { set_kept_top_rows(kept_before_); }

void fleet_mark_shape(int x, int y, int color) {
    set_color(color);
    line(x - 2, y - 4, x + 2, y - 4);
    line(x + 4, y - 2, x + 4, y + 2);
    line(x + 2, y + 4, x - 2, y + 4);
    line(x - 4, y + 2, x - 4, y - 2);
}

void starbase_mark(int x, int y, int color) {
    set_color(color);
    rectangle(x - 4, y - 4, x + 4, y + 4);
}

// The arms stop 2 pixels from the middle of each side, so the points in fleet_mark_middles stay
// untouched.
void report_mark(int x, int y, int color) {
    set_color(color);
    line(x - 4, y - 2, x - 4, y - 4);
    line(x - 4, y - 4, x - 2, y - 4);
    line(x + 2, y - 4, x + 4, y - 4);
    line(x + 4, y - 4, x + 4, y - 2);
    line(x + 4, y + 2, x + 4, y + 4);
    line(x + 4, y + 4, x + 2, y + 4);
    line(x - 2, y + 4, x - 4, y + 4);
    line(x - 4, y + 4, x - 4, y + 2);
}

void planet_frame(int x, int y, int color) {
    set_color(color);
    rectangle(x - 5, y - 5, x + 5, y + 5);
}

void empire_marker(int px, int py, int first, int second) {
    set_color(first);
    for (int r = 2; r >= 1; --r) {
        move_to(px - r, py - r);
        line_to(px + r, py - r);
        line_to(px + r, py + r);
    }
    set_color(second);
    // Drawn second, this stroke recolours the top-left and bottom-right corners it shares with the
    // first.
    for (int r = 2; r >= 1; --r) {
        move_to(px + r, py + r);
        line_to(px - r, py + r);
        line_to(px - r, py - r);
    }
}

void large_empire_marker(int x, int y, int first, int second) {
    set_color(BLACK);
    rectangle(x - 5, y - 5, x + 5, y + 5);
    set_color(first);
    for (int r = 4; r >= 1; --r) {
        line(x - r, y - r, x + r, y - r);
        line(x + r, y - r, x + r, y + r);
    }
    set_color(second);
    for (int r = 4; r >= 1; --r) {
        line(x + r, y + r, x - r, y + r);
        line(x - r, y + r, x - r, y - r);
    }
    // The loops end at radius 1 and never reach the centre.
    put_pixel(x, y, BLACK);
}

}  // namespace vantor
