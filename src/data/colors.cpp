// The colour table and colors.cfg.
#include "data/colors.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "data/turn_file.h"
#include "platform/console.h"
#include "platform/program_end.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

constexpr const char* colors_file_name = "colors.cfg";

short stored(short value) { return value == 0 ? 1 : value; }

// The file to write: the one a load finds (COLORS.CFG if that is the one there),
// colors.cfg when there is none. A link is followed, so the file it names is replaced
// and the link stays.
fs::path save_target() {
    std::string found = find_turn_file(colors_file_name);
    fs::path target = found.empty() ? fs::path(colors_file_name) : fs::path(found);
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

void read_colors(turn_file& file, color_pairs& colors, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, stored_pair_count - 1);
    // The value of the last successful read; before any, 0, which the 0-to-1 rule makes 1.
    short value = 0;
    bool reading = true;  // once a read fails, every later one fails too
    auto next = [&] {
        if (reading) reading = file.scan_int(value);
    };
    for (int k = 0; k < 2 * first; ++k) next();  // dropped as read: no 0-to-1 rule
    for (int p = first; p <= last; ++p) {
        for (int e = 0; e < 2; ++e) {
            next();
            colors[p][e] = stored(value);
        }
    }
}

void load_colors(color_pairs& colors, int first, int last) {
    turn_file file;
    if (!file.open(colors_file_name)) {
        console_print("error reading colors.cfg");
        end_program(1);
    }
    read_colors(file, colors, first, last);
    file.close();
}

std::string colors_file_text(const color_pairs& colors) {
    std::string text;
    text.reserve(stored_pair_count * 14);
    char line[32];
    for (int p = 0; p < stored_pair_count; ++p) {
        std::snprintf(line, sizeof line, "%d %d\r\n", colors[p][0], colors[p][1]);
        text += line;
    }
    return text;
}

// Atomic: a temporary file in the directory of the file, written, flushed to the disk,
// then renamed over the old one. On any failure the temporary file is removed and the
// old file is as it was.
bool save_colors(const color_pairs& colors) {
    const std::string text = colors_file_text(colors);
    const fs::path target = save_target();
    std::string temp;
    file_ptr f = create_temporary(target, temp);
    if (!f) return false;
    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old))  // keep the old file's permissions (best effort)
        fs::permissions(temp, old.permissions(), ec);
    if (!write_and_sync(std::move(f), text) || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    sync_directory(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return true;
}

}  // namespace vantor
