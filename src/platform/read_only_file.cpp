/*
 * Owns one descriptor, -1 meaning none, and reads it by offset, so copies sharing an open file do
 * not disturb each other's position. The size is taken once in open, and close returns both fields
 * to the empty state that a moved-from object also has.
 */
#include "platform/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace vantor {

read_only_file::read_only_file(read_only_file&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, 0)) {}

read_only_file& read_only_file::operator=(read_only_file&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

// Each object closes its own duplicate, so either may go first.
read_only_file::read_only_file(const read_only_file& other)
    : fd_(other.fd_ >= 0 ? ::fcntl(other.fd_, F_DUPFD_CLOEXEC, 0) : -1), size_(other.size_) {}

read_only_file& read_only_file::operator=(const read_only_file& other) {
    // The temporary's duplicate is moved in, which also closes the descriptor held before.
    if (this != &other) *this = read_only_file(other);
    return *this;
}

bool read_only_file::open(const std::string& path, std::string& problem) {
    // Closed first, so a failed open leaves the object closed rather than on the previous file.
    close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // The reason is read before ::close, which may overwrite errno.
        problem = std::strerror(errno);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    size_ = st.st_size > 0 ? std::uint64_t(st.st_size) : 0;
    return true;
}

void read_only_file::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

long read_only_file::read_at(std::uint64_t offset, char* into, std::size_t n) {
    if (fd_ < 0) return -1;
    for (;;) {
        // Only an interrupted read is tried again; a count short of n goes back to the caller as
        // it is.
        const ssize_t got = ::pread(fd_, into, n, off_t(offset));
        if (got >= 0) return long(got);
        if (errno != EINTR) return -1;
    }
}

}  // namespace vantor
