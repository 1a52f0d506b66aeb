#pragma once
// Writing on a frame of one's own (a copy of the screen, never the screen itself):
// the 8 x 8 font's glyphs and plain bands, for what an extra writes over the map.
#include <string_view>

#include "platform/surface.h"

namespace vantor {

// Bytes of code page 437 from (x, y), 8 pixels a character; only glyph pixels are
// painted, and nothing off the frame.
void draw_frame_text(frame& f, int x, int y, std::string_view text, int color);

// Rows first to first + count - 1, the whole width, in one colour.
void fill_frame_rows(frame& f, int first, int count, int color);

}  // namespace vantor
