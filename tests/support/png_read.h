#pragma once
// Reads a snapshot back: the palette indices of a 640 x 480 4-bit PNG.
#include <string>

#include "platform/surface.h"

namespace vantor::test {

struct png_info {
    int width = 0, height = 0, bit_depth = 0, color_type = -1, palette_size = 0;
    std::uint32_t palette[256] = {};
};

bool read_png(const std::string& path, frame& into, png_info* info = nullptr);

// A snapshot a test's script wrote; a test failure, and a black frame, when it cannot be read.
frame read_snapshot(const std::string& path);

}  // namespace vantor::test
