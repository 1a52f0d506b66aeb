/*
 * Replaces a file by filling a temporary beside it and renaming that over the target. replace_file
 * hands its bytes to replace_file_with, which resolves links, sweeps out stale temporaries,
 * creates its own, copies the old permissions, writes and syncs, then renames. The temporary
 * shares the target's folder because a rename cannot cross filesystems. Failures are reported
 * through errno, so its value must survive the cleanup between a failing call and the message.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

namespace vantor {

namespace {

namespace fs = std::filesystem;

// A relative link is resolved from the folder holding it: /a/save pointing to ../b/f gives
// /a/../b/f. The limit of 40 hops ends a loop of links.
fs::path follow_links(fs::path target) {
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
        const fs::path to = fs::read_symlink(target, ec);
        if (ec) break;
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
    return target;
}

struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

std::string temporary_name(const fs::path& target, long pid, int attempt) {
    return target.string() + ".tmp-" + std::to_string(pid) + "-" + std::to_string(attempt);
}

// Eighteen digits always fit in a long long, so the later strtoll cannot overflow.
bool all_digits(std::string_view s) {
    return !s.empty() && s.size() <= 18 && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process whose temporary file `name` is ("<file>.tmp-<pid>-<n>"), or -1 when it
// is not one of ours.
long long temporary_owner(std::string_view name, std::string_view file) {
    const std::string_view tag = ".tmp-";
    // The first comparison also rejects a name shorter than file, so the second substr never
    // starts past the end. With file "a.dat", "a.dat.tmp-812-0" leaves "812-0" and yields 812.
    if (name.substr(0, file.size()) != file || name.substr(file.size(), tag.size()) != tag) return -1;
    const std::string_view rest = name.substr(file.size() + tag.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !all_digits(rest.substr(0, dash)) || !all_digits(rest.substr(dash + 1)))
        return -1;
    return std::strtoll(std::string(rest.substr(0, dash)).c_str(), nullptr, 10);
}

// Signal 0 delivers nothing and only tests for the process. Only ESRCH counts as gone, so a live
// process of another user (EPERM) keeps its file. The range test comes first because the cast
// could not hold a larger number.
bool process_gone(long long pid) { return pid > INT_MAX || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH); }

// What an earlier save left when it was killed half-way: our own temporary files
// beside the target whose process is gone. Nothing else is touched.
void remove_stale_temporaries(const fs::path& target) {
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string file = target.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const long long pid = temporary_owner(it->path().filename().string(), file);
        std::error_code kind;
        // Zero and negative numbers would make kill address process groups, hence pid > 0.
        // symlink_status judges the entry itself, not what a link points to.
        if (pid > 0 && process_gone(pid) && fs::is_regular_file(fs::symlink_status(it->path(), kind)))
            fs::remove(it->path(), kind);
    }
}

// A new file beside the target, created exclusively (O_EXCL), so with the usual
// permissions of a new file; its name comes back in temp.
file_ptr create_temporary(const fs::path& target, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = temporary_name(target, ::getpid(), attempt);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (std::FILE* f = ::fdopen(fd, "wb")) return file_ptr(f);
            ::close(fd);
            std::remove(temp.c_str());
            break;
        }
        // Only a name already taken is worth another number; any other error would recur.
        if (errno != EEXIST) break;
    }
    temp.clear();
    return nullptr;
}

// Takes ownership of the file, which is closed whatever fill returns.
bool write_and_sync(file_ptr f, const std::function<bool(const piece_writer&)>& fill) {
    std::FILE* out = f.get();
    bool ok = fill([out](std::string_view piece) {
        return std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
    });
    // The flush comes before fsync, which sees only what has left the stdio buffer.
    ok = std::fflush(f.get()) == 0 && ok;
    ok = ok && ::fsync(::fileno(f.get())) == 0;
    // release() keeps the unique_ptr from closing the file a second time; a failing close counts
    // as a failed write.
    return std::fclose(f.release()) == 0 && ok;
}

void sync_directory(const fs::path& dir) {
    if (std::FILE* d = std::fopen(dir.c_str(), "r")) {
        ::fsync(::fileno(d));  // best effort: the rename is already done
        std::fclose(d);
    }
}

}  // namespace

bool replace_file(const std::string& path, const std::string& bytes, std::string* problem) {
    return replace_file_with(path, [&bytes](const piece_writer& write) { return write(bytes); }, problem);
}

bool replace_file_with(const std::string& path, const std::function<bool(const piece_writer&)>& fill,
                       std::string* problem) {
    const auto failed = [problem] {
        if (problem) *problem = errno ? std::strerror(errno) : "the write did not complete";
        return false;
    };
    const fs::path target = follow_links(path);
    remove_stale_temporaries(target);
    std::string temp;
    // Drops whatever the link lookup and the sweep left in errno, which failed() would otherwise
    // report.
    errno = 0;
    file_ptr f = create_temporary(target, temp);
    if (!f) return failed();
    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old))  // keep the old file's permissions (best effort)
        fs::permissions(temp, old.permissions(), ec);
    // The order matters: the rename runs only once the data is synced and closed, so the target's
    // name never points at partial contents.
    if (!write_and_sync(std::move(f), fill) || std::rename(temp.c_str(), target.c_str()) != 0) {
        // Removing the temporary may change errno, so the reason is kept across it.
        const int reason = errno;
        std::remove(temp.c_str());
        errno = reason;
        return failed();
    }
    sync_directory(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return true;
}

}  // namespace vantor
