#include "platform/content_hash.h"

// The header holds the hash's code itself: the page's build has no libxxhash to
// link, and every command starts sooner without one more library to map.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace vantor {

struct content_hasher::state {
    XXH3_state_t xxh;
};

std::uint64_t content_hash_of(const char* bytes, std::size_t n) { return XXH3_64bits(bytes, n); }

void content_hasher::free_state::operator()(state* s) const { delete s; }

// No state until the first bytes: a hasher that is moved from starts again from none.
content_hasher::content_hasher() = default;
content_hasher::~content_hasher() = default;
content_hasher::content_hasher(content_hasher&& other) noexcept = default;
content_hasher& content_hasher::operator=(content_hasher&& other) noexcept = default;

content_hasher::content_hasher(const content_hasher& other) { *this = other; }

content_hasher& content_hasher::operator=(const content_hasher& other) {
    if (this == &other) return *this;
    if (!other.state_) state_.reset();
    else if (state_) *state_ = *other.state_;
    else state_.reset(new state(*other.state_));
    return *this;
}

void content_hasher::reset() { state_.reset(); }

void content_hasher::add(const char* bytes, std::size_t n) {
    if (!state_) {
        state_.reset(new state);
        XXH3_INITSTATE(&state_->xxh);
        XXH3_64bits_reset(&state_->xxh);
    }
    XXH3_64bits_update(&state_->xxh, bytes, n);
}

std::uint64_t content_hasher::value() const {
    return state_ ? XXH3_64bits_digest(&state_->xxh) : content_hash_of(nullptr, 0);
}

}  // namespace vantor
