/*
 * Compares frames with what the drawing code should have produced. The checks work out the wanted
 * colour of each pixel from the screen font and from geometry rebuilt here, then stop at the first
 * mismatch and pass its description to report. Text and button labels share glyph_pixel; the
 * button check and cut_corner_pixels share one corner rule, so what the first skips is exactly
 * what the second lists. The menu box is checked as three nested outlines plus samples of its
 * face.
 */
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/font8x8.h"

namespace vantor::test {

namespace {

using point = std::pair<int, int>;

bool on_frame(int x, int y) { return x >= 0 && y >= 0 && x < screen_width && y < screen_height; }

// Puts the failure at the location passed in, which by default is the test's own line, not a line
// of this helper.
void report(const std::source_location& where, const std::string& message) {
    ADD_FAILURE_AT(where.file_name(), int(where.line())) << message;
}

std::string pixel_name(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Whether (x, y) is a pixel of the glyphs of text drawn from (left, top).
bool glyph_pixel(std::string_view text, int left, int top, int x, int y) {
    // The column picks both character and bit, with bit 7 leftmost: column 10 is character 1, mask
    // 0x80 >> 2 = 0x20. The range test has to come before text is indexed.
    const int col = x - left, row = y - top;
    if (row < 0 || row >= 8 || col < 0 || col >= 8 * int(text.size())) return false;
    // Through unsigned char, so that codes above 127 cannot become negative indices into the font.
    const auto code = static_cast<unsigned char>(text[col / 8]);
    return font8x8[code][row] & (0x80 >> (col % 8));
}

// The outline's lines are straight or at 45 degrees.
void add_segment(std::set<point>& s, int ax, int ay, int bx, int by) {
    // The longer side gives the number of steps, and both ends are included: from (2, 9) to (0,
    // 7), n is 2 and three pixels go in. When both ends coincide n is 0, and the guards below
    // avoid dividing by it.
    const int n = std::max(std::abs(bx - ax), std::abs(by - ay));
    for (int i = 0; i <= n; ++i) s.insert({ax + (n ? (bx - ax) * i / n : 0), ay + (n ? (by - ay) * i / n : 0)});
}

// The two sets overlap where the light and dark lines meet, at (x2, y1 + 2) and (x1 + 2, y2).
struct outline_parts {
    std::set<point> light, dark;
};

outline_parts button_outline(int x1, int y1, int x2, int y2) {
    outline_parts o;
    add_segment(o.light, x1 + 2, y2, x1, y2 - 2);
    add_segment(o.light, x1, y2 - 2, x1, y1 + 2);
    add_segment(o.light, x1, y1 + 2, x1 + 2, y1);
    add_segment(o.light, x1 + 2, y1, x2 - 2, y1);
    add_segment(o.light, x2 - 2, y1, x2, y1 + 2);
    add_segment(o.dark, x2, y1 + 2, x2, y2 - 2);
    add_segment(o.dark, x2, y2 - 2, x2 - 2, y2);
    add_segment(o.dark, x2 - 2, y2, x1 + 2, y2);
    return o;
}

bool outside_the_cut(int x1, int y1, int x2, int y2, int x, int y) {
    // Distances to the nearer vertical and the nearer horizontal edge. A sum below 2 leaves (0,
    // 0), (1, 0) and (0, 1) at each corner, so three pixels a corner are cut off.
    const int dx = std::min(x - x1, x2 - x), dy = std::min(y - y1, y2 - y);
    return dx + dy < 2;
}

}  // namespace

void paint_screen(int colour) {
    // The fill style stays set to this colour afterwards.
    set_fill_style(SOLID_FILL, colour);
    bar(0, 0, 639, 479);
}

int screen_at(int x, int y) { return screen().pixel[y][x]; }

bool expect_text(const frame& f, int x, int y, std::string_view text, int colour, int background,
                 std::source_location where) {
    for (int py = y; py < y + 8; ++py)
        for (int px = x; px < x + 8 * int(text.size()); ++px) {
            const int want = glyph_pixel(text, x, y, px, py) ? colour : background;
            // Tested before the frame is read, so text running past an edge is reported instead of
            // indexing outside the pixel array.
            if (!on_frame(px, py)) {
                report(where, "'" + std::string(text) + "' at " + pixel_name(x, y) + ": " + pixel_name(px, py) +
                                  " is off the frame");
                return false;
            }
            if (f.pixel[py][px] != want) {
                report(where, "'" + std::string(text) + "' at " + pixel_name(x, y) + ": character " +
                                  std::to_string((px - x) / 8) + ", pixel " + pixel_name(px, py) + " is " +
                                  std::to_string(f.pixel[py][px]) + ", expected " + std::to_string(want));
                return false;
            }
        }
    return true;
}

bool expect_button(const frame& f, int x1, int y1, int x2, int y2, int tx, int ty, const char* label,
                   int label_colour, button_look look, std::source_location where) {
    const bool pressed = look == button_look::pressed;
    const outline_parts outline = button_outline(x1, y1, x2, y2);
    // Pressing turns the light lines dark grey and the dark lines white, and the label moves one
    // pixel right and down.
    const int light = pressed ? DARKGRAY : WHITE, dark = pressed ? WHITE : BLACK;
    const int lx = pressed ? tx + 1 : tx, ly = pressed ? ty + 1 : ty;
    const std::string name = std::string(pressed ? "pressed" : "raised") + " button '" + (label ? label : "") + "' " +
                             pixel_name(x1, y1) + "-" + pixel_name(x2, y2);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            if (outside_the_cut(x1, y1, x2, y2, x, y)) continue;
            int want = LIGHTGRAY;
            const char* part = "face";
            // Dark is asked first, so the two pixels that belong to both sets must show the dark
            // colour. The label comes last and never overrides the outline.
            if (outline.dark.count({x, y})) {
                want = dark;
                part = "dark outline";
            } else if (outline.light.count({x, y})) {
                want = light;
                part = "light outline";
            } else if (label && glyph_pixel(label, lx, ly, x, y)) {
                want = label_colour;
                part = "label";
            }
            if (!on_frame(x, y)) {
                report(where, name + ": " + pixel_name(x, y) + " is off the frame");
                return false;
            }
            if (f.pixel[y][x] != want) {
                report(where, name + ": " + part + " pixel " + pixel_name(x, y) + " is " +
                                  std::to_string(f.pixel[y][x]) + ", expected " + std::to_string(want));
                return false;
            }
        }
    return true;
}

std::vector<std::pair<int, int>> cut_corner_pixels(int x1, int y1, int x2, int y2) {
    std::vector<point> corners;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (outside_the_cut(x1, y1, x2, y2, x, y)) corners.push_back({x, y});
    return corners;
}

bool expect_restored(const frame& before, const frame& after, int x1, int y1, int x2, int y2,
                     std::source_location where) {
    // Clipped to the frame, so a rectangle wholly outside it compares nothing and passes.
    for (int y = std::max(y1, 0); y <= std::min(y2, screen_height - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, screen_width - 1); ++x)
            if (before.pixel[y][x] != after.pixel[y][x]) {
                report(where, "rectangle " + pixel_name(x1, y1) + "-" + pixel_name(x2, y2) + " not restored: " +
                                  pixel_name(x, y) + " was " + std::to_string(before.pixel[y][x]) + ", is " +
                                  std::to_string(after.pixel[y][x]));
                return false;
            }
    return true;
}

bool expect_outline(const frame& f, int x1, int y1, int x2, int y2, int colour, std::source_location where) {
    // The rectangle must lie on the frame, as the pixels are read here without a range test.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const bool on_outline = y == y1 || y == y2 || x == x1 || x == x2;
            if (on_outline && f.pixel[y][x] != colour) {
                report(where, "outline " + pixel_name(x1, y1) + "-" + pixel_name(x2, y2) + ": pixel " +
                                  pixel_name(x, y) + " is " + std::to_string(f.pixel[y][x]) + ", expected " +
                                  std::to_string(colour));
                return false;
            }
        }
    return true;
}

bool expect_menu_box(const frame& f, int x1, int y1, int x2, int y2, std::source_location where) {
    const int rings[] = {WHITE, LIGHTBLUE, BLUE};
    // Each ring lies one pixel further in: for a box (10, 10)-(50, 40) the blue one is (12,
    // 12)-(48, 38), and the face corners sampled below are (13, 13) to (47, 37). The rest of the
    // face is not looked at.
    for (int k = 0; k < 3; ++k)
        if (!expect_outline(f, x1 + k, y1 + k, x2 - k, y2 - k, rings[k], where)) return false;
    const int corners[][2] = {{x1 + 3, y1 + 3}, {x2 - 3, y1 + 3}, {x1 + 3, y2 - 3}, {x2 - 3, y2 - 3}};
    for (const auto& c : corners)
        if (f.pixel[c[1]][c[0]] != LIGHTGRAY) {
            report(where, "menu box " + pixel_name(x1, y1) + "-" + pixel_name(x2, y2) + ": face pixel " +
                              pixel_name(c[0], c[1]) + " is not light grey");
            return false;
        }
    return true;
}

}  // namespace vantor::test
