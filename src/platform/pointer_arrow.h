#pragma once
// The pointer drawn over the picture: black outline, white inside, the tip at
// the top-left corner, which is the pointer's position.
#include <array>
#include <cstdint>
#include <string_view>

namespace vantor::arrow {

constexpr int width = 12;
constexpr int height = 19;

// 'X' black, 'o' white, '.' clear.
constexpr std::array<std::string_view, height> rows = {
    "X...........",
    "XX..........",
    "XoX.........",
    "XooX........",
    "XoooX.......",
    "XooooX......",
    "XoooooX.....",
    "XooooooX....",
    "XoooooooX...",
    "XooooooooX..",
    "XoooooooooX.",
    "XooooooXXXXX",
    "XoooXooX....",
    "XooXXooX....",
    "XoX..XooX...",
    "XX...XooX...",
    "X.....XooX..",
    "......XooX..",
    ".......XX...",
};

// The colour at (x, y) of the arrow as 0xAARRGGBB: opaque black or white, or clear.
constexpr std::uint32_t argb(int x, int y) {
    switch (rows[y][x]) {
        case 'X': return 0xFF000000u;
        case 'o': return 0xFFFFFFFFu;
        default: return 0u;
    }
}

}  // namespace vantor::arrow
