/*
 * Finds the folders the program reads from and writes to, using the environment, the xdg-user-dir
 * command and the executable's own location. Lookups that find nothing return an empty string or
 * list instead of throwing, so callers must test for that. Path comparisons first resolve both
 * sides, so symlinks and dot segments do not mislead them.
 */
#include "platform/user_dirs.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/child_process.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool is_folder(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// The path need not exist: symlinks are resolved in the part that does, and the rest is normalised
// as text.
fs::path real(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
    return ec ? p.lexically_normal() : r;
}

// xdg-user-dir answers $HOME itself when no pictures folder is set.
std::string desktop_pictures_folder(const std::string& home) {
    const auto answer = run_child({"xdg-user-dir", "PICTURES"});
    if (!answer || answer->status != 0) return "";
    const std::string folder = answer->line();
    if (!is_folder(folder) || real(folder) == real(home)) return "";
    return folder;
}

}  // namespace

std::string config_folder() {
    fs::path config = environment("XDG_CONFIG_HOME");
    if (!config.is_absolute()) {
        const std::string home = environment("HOME");
        if (home.empty()) return "";
        config = fs::path(home) / ".config";
    }
    return (config / "vantor").string();
}

std::string pictures_folder() {
    const std::string home = environment("HOME");
    if (home.empty()) return "";
    if (std::string desktop = desktop_pictures_folder(home); !desktop.empty()) return desktop;
    if (const fs::path pictures = fs::path(home) / "Pictures"; is_folder(pictures)) return pictures.string();
    return home;
}

std::vector<std::string> program_roots() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // For /opt/v/bin/prog this gives /opt/v, then /opt/v/bin; data_folder() takes the first that
    // holds share/vantor.
    return {exe.parent_path().parent_path().string(), exe.parent_path().string()};
}

std::string data_folder() {
    for (const std::string& root : program_roots())
        if (const fs::path candidate = fs::path(root) / "share" / "vantor"; is_folder(candidate))
            return candidate.string();
    return "";
}

std::string install_prefix() {
    const std::string data = data_folder();
    // Undoes the two levels data_folder() added: /opt/v/share/vantor gives /opt/v.
    return data.empty() ? "" : fs::path(data).parent_path().parent_path().string();
}

std::optional<std::string> read_small_file(const std::string& path, std::size_t most) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(most, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(most));
    // A file shorter than the limit makes read() fail, yet gcount() still has the bytes read; a
    // longer file is cut at the limit without notice.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Compares whole components, so /a/bc is not inside /a/b; a folder counts as inside itself.
bool is_inside(const std::string& path, const std::string& folder) {
    if (path.empty() || folder.empty()) return false;
    const fs::path p = real(path), f = real(folder);
    auto pi = p.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty()) continue;  // a trailing separator
        if (pi == p.end() || *pi != *fi) return false;
    }
    return true;
}

// Creating an entry in a folder needs search permission as well as write.
bool can_write_into(const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

}  // namespace vantor
