#include "platform/atomic_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace vantor {

namespace {

namespace fs = std::filesystem;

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

// A new file beside the target, created exclusively ("wx"), so with the usual
// permissions of a new file; its name comes back in temp.
file_ptr create_temporary(const fs::path& target, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        if (std::FILE* f = std::fopen(temp.c_str(), "wbx")) return file_ptr(f);
        if (errno != EEXIST) break;
    }
    temp.clear();
    return nullptr;
}

bool write_and_sync(file_ptr f, const std::string& bytes) {
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    ok = std::fflush(f.get()) == 0 && ok;
    ok = ok && ::fsync(::fileno(f.get())) == 0;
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
    const auto failed = [problem] {
        if (problem) *problem = errno ? std::strerror(errno) : "the write did not complete";
        return false;
    };
    const fs::path target = follow_links(path);
    std::string temp;
    errno = 0;
    file_ptr f = create_temporary(target, temp);
    if (!f) return failed();
    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old))  // keep the old file's permissions (best effort)
        fs::permissions(temp, old.permissions(), ec);
    if (!write_and_sync(std::move(f), bytes) || std::rename(temp.c_str(), target.c_str()) != 0) {
        const int reason = errno;
        std::remove(temp.c_str());
        errno = reason;
        return failed();
    }
    sync_directory(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return true;
}

}  // namespace vantor
