#pragma once
// Checks of what a frame shows: text in the screen font, push buttons, and a
// rectangle put back as it was. Each check reports its first wrong pixel, at the
// line of the test that called it (the default last argument), and returns
// whether the frame passed.
#include <source_location>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/surface.h"

namespace vantor::test {

// Each character an 8 x 8 cell from (x, y) on, eight pixels apart: exactly the
// glyph's pixels show colour, the rest of the cell shows background.
bool expect_text(const frame& f, int x, int y, std::string_view text, int colour, int background,
                 std::source_location where = std::source_location::current());

// The whole screen in one colour, a backdrop that whatever is drawn next stands out from.
void paint_screen(int colour);

// The colour index of the screen's pixel (x, y).
int screen_at(int x, int y);

enum class button_look { raised, pressed };

// The push button (x1, y1)-(x2, y2) with its label at (tx, ty), pixel by pixel: the
// light grey face, the outline with its corners cut by 2-pixel diagonals, the label
// (none when label is null). The pressed look is drawn over the raised one, so the
// ring between the outline and the pressed face is still the raised face. The three
// pixels outside each cut corner are not checked; cut_corner_pixels names them.
bool expect_button(const frame& f, int x1, int y1, int x2, int y2, int tx, int ty, const char* label,
                   int label_colour, button_look look,
                   std::source_location where = std::source_location::current());

// The twelve pixels of the button's box that its cut corners leave alone.
std::vector<std::pair<int, int>> cut_corner_pixels(int x1, int y1, int x2, int y2);

// Every pixel of the inclusive rectangle (the part of it on the frame) the same in both.
bool expect_restored(const frame& before, const frame& after, int x1, int y1, int x2, int y2,
                     std::source_location where = std::source_location::current());

// Every pixel of the one-pixel rectangle outline (x1, y1)-(x2, y2) in colour.
bool expect_outline(const frame& f, int x1, int y1, int x2, int y2, int colour,
                    std::source_location where = std::source_location::current());

// A command menu's box: outlines white, light blue and blue from (x1, y1)-(x2, y2)
// inward, every pixel of each, and the light grey face inside them.
bool expect_menu_box(const frame& f, int x1, int y1, int x2, int y2,
                     std::source_location where = std::source_location::current());

}  // namespace vantor::test
