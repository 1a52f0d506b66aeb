#pragma once
// A file opened for reading only and read in pieces by offset: the turn files are
// read through a small buffer instead of whole.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vantor {

class read_only_file {
public:
    read_only_file() = default;
    ~read_only_file() { close(); }
    read_only_file(read_only_file&& other) noexcept;
    read_only_file& operator=(read_only_file&& other) noexcept;
    // A copy reads the same open file (a duplicate of its descriptor).
    read_only_file(const read_only_file& other);
    read_only_file& operator=(const read_only_file& other);

    // False when the file cannot be opened, with the system's reason in `problem`.
    bool open(const std::string& path, std::string& problem);
    bool is_open() const { return fd_ >= 0; }
    void close();

    // The size when it was opened.
    std::uint64_t size() const { return size_; }
    // Up to n bytes from `offset` into `into`: the count, 0 at the end of the file,
    // -1 when the read fails.
    long read_at(std::uint64_t offset, char* into, std::size_t n);

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace vantor
