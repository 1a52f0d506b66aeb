/*
 * Copies pieces one after another into the newest block; a piece that does not fit opens another,
 * and the old block's remainder stays unused.
 */
#include "data/kept_text.h"

#include <algorithm>
#include <cstring>

namespace vantor {

std::string_view kept_text::keep(std::string_view piece) {
    // Otherwise memcpy would get a null free_ before the first block exists.
    if (piece.empty()) return {};
    if (piece.size() > left_) {
        // A 100,000-byte piece gets a block of exactly that size.
        last_size_ = std::max(piece.size(), std::clamp(last_size_ * 2, first_block, largest_block));
        blocks_.emplace_back(new char[last_size_]);  // left unwritten until kept
        free_ = blocks_.back().get();
        left_ = last_size_;
    }
    std::memcpy(free_, piece.data(), piece.size());
    const std::string_view kept(free_, piece.size());
    free_ += piece.size();
    left_ -= piece.size();
    return kept;
}

}  // namespace vantor
