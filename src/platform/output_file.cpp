/*
 * Decides whether a path may be written, and writes it. output_refusal only inspects: it compares
 * device and inode with the inputs, then looks at the mode bits. The writers take bytes in pieces
 * from a callback and go one of two ways by the kind of target, replacement or writing in place.
 */
#include "platform/output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/atomic_file.h"

namespace vantor {

namespace {

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The write bit for this user by the file's own mode: the owner's, the group's or
// the others', whichever class the user falls in.
bool writable_by_mode(const struct stat& s) {
    // The first class that matches decides alone: with mode 0466 the owner gets false, though
    // group and others may write.
    if (s.st_uid == ::geteuid()) return s.st_mode & S_IWUSR;
    if (s.st_gid == ::getegid()) return s.st_mode & S_IWGRP;
    return s.st_mode & S_IWOTH;
}

bool write_all(int fd, std::string_view bytes) {
    // A pipe may take 3 of 10 bytes; the next write then starts at byte 3.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

bool write_in_place(const std::string& path, const std::function<bool(const piece_writer&)>& fill,
                    std::string& problem) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    int reason = fd >= 0 ? 0 : errno;
    // A failed write leaves its errno in reason, which fails the call even if fill returns true.
    // EIO covers a fill that fails with no write error.
    if (fd >= 0 && !fill([fd, &reason](std::string_view piece) {
            if (write_all(fd, piece)) return true;
            reason = errno;
            return false;
        }) && reason == 0)
        reason = EIO;
    // close can report a late error, but an earlier reason is kept.
    if (fd >= 0 && ::close(fd) != 0 && reason == 0) reason = errno;
    if (reason == 0) return true;
    problem = std::strerror(reason);
    return false;
}

}  // namespace

void fail_writes_over_size_limit() { ::signal(SIGXFSZ, SIG_IGN); }

bool write_output_file_with(const std::string& path, const std::function<bool(const piece_writer&)>& fill,
                            std::string& problem) {
    struct stat s {};
    // When stat fails, as for a new file, replacement is tried.
    if (::stat(path.c_str(), &s) == 0 && !S_ISREG(s.st_mode)) return write_in_place(path, fill, problem);
    return replace_file_with(path, fill, &problem);
}

bool write_output_file(const std::string& path, const std::string& bytes, std::string& problem) {
    return write_output_file_with(path, [&bytes](const piece_writer& write) { return write(bytes); }, problem);
}

std::string output_refusal(const std::string& path, const std::vector<std::string>& inputs) {
    struct stat out {};
    if (::stat(path.c_str(), &out) != 0) return "";
    for (const std::string& input : inputs) {
        struct stat in {};
        // An input that cannot be examined matches nothing.
        if (::stat(input.c_str(), &in) == 0 && same_file(in, out)) return "it is " + input + ", which this command reads";
    }
    if (S_ISREG(out.st_mode) && !writable_by_mode(out)) return "the file is read-only";
    return "";
}

}  // namespace vantor
