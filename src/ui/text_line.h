#pragma once
// Fixed text of a box: where each line goes and what it says.
#include <span>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace vantor {

struct text_line {
    short x, y;
    const char* text;
};

// Every line in `color`, in table order.
inline void draw_text_lines(std::span<const text_line> lines, int color) {
    set_color(color);
    for (const text_line& l : lines) out_text_xy(l.x, l.y, l.text);
}

// The lines' texts alone, in table order: what a box says in words.
inline std::vector<std::string> texts_of(std::span<const text_line> lines) {
    std::vector<std::string> out;
    for (const text_line& l : lines) out.emplace_back(l.text);
    return out;
}

}  // namespace vantor
