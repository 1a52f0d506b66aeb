#pragma once
// A screen rectangle, both corners inclusive, as every box, button and hit test
// of the program is given.

namespace vantor {

struct rect {
    short x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const rect&) const = default;
};

// The rectangle n pixels inside r on every side (outside it for a negative n).
constexpr rect inset(const rect& r, int n) {
    return {static_cast<short>(r.x1 + n), static_cast<short>(r.y1 + n), static_cast<short>(r.x2 - n),
            static_cast<short>(r.y2 - n)};
}

// The strip along the top edge of the screen: moving the pointer into it cancels a
// map prompt and ends the repeating review commands.
constexpr rect top_edge_strip{0, 0, 639, 5};

}  // namespace vantor
