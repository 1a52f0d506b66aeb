#pragma once
// The pointer drawn over the picture: black outline, white inside, the tip at
// the top-left corner, which is the pointer's position.
#include <array>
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

}  // namespace vantor::arrow
