#pragma once
// The content hash of a turn's files: XXH3, 64 bits, of the raw bytes. Given in
// pieces, the bytes hash as they would whole, so a reader hashes what streams past it.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vantor {

std::uint64_t content_hash_of(const char* bytes, std::size_t n);

class content_hasher {
public:
    content_hasher();
    ~content_hasher();
    content_hasher(content_hasher&& other) noexcept;
    content_hasher& operator=(content_hasher&& other) noexcept;
    // A copy goes on from the same bytes.
    content_hasher(const content_hasher& other);
    content_hasher& operator=(const content_hasher& other);

    // Back to no bytes.
    void reset();
    void add(const char* bytes, std::size_t n);
    // The hash of every byte added since the reset.
    std::uint64_t value() const;

private:
    struct state;
    struct free_state {
        void operator()(state* s) const;
    };
    std::unique_ptr<state, free_state> state_;
};

}  // namespace vantor
