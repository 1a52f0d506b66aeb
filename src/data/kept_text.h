#pragma once
// Many short pieces of text kept together in a few large blocks that never move, so
// a view of a piece stays good for as long as the store lives, whatever is kept after
// it. One allocation a block instead of one a piece.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace vantor {

class kept_text {
public:
    // A copy of piece, in the store.
    std::string_view keep(std::string_view piece);

private:
    // The first block is small (a short file keeps little); each next one doubles, up to the largest.
    static constexpr std::size_t first_block = 4 * 1024;
    static constexpr std::size_t largest_block = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t last_size_ = 0;  // of the newest block
    char* free_ = nullptr;       // its unused end
    std::size_t left_ = 0;
};

}  // namespace vantor
