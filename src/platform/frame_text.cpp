/*
 * Paints font glyphs and solid rows straight into a frame's pixel array, clipping both at its
 * edges.
 */
#include "platform/frame_text.h"

#include "platform/font8x8.h"

namespace vantor {

void draw_frame_text(frame& f, int x, int y, std::string_view text, int color) {
    for (unsigned char ch : text) {
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col) {
                const int px = x + col, py = y + row;
                // The top bit is the leftmost pixel: 0x80 >> 2 tests column 2.
                if (font8x8[ch][row] & (0x80 >> col) && px >= 0 && px < screen_width && py >= 0 && py < screen_height)
                    f.pixel[py][px] = std::uint8_t(color);
            }
        x += 8;
    }
}

void fill_frame_rows(frame& f, int first, int count, int color) {
    // Starting at -3 with count 5 paints rows 0 and 1.
    for (int y = first < 0 ? 0 : first; y < first + count && y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) f.pixel[y][x] = std::uint8_t(color);
}

}  // namespace vantor
