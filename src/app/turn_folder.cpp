/*
 * Chooses the turn folder for a window run and prepares it once it is the current directory.
 * pick_window_turn only decides and changes no directory; open_turn_folder works on the current
 * one, so the caller must have entered the folder in between. The two are linked by the last-turn
 * file in the configuration folder, which supplies the chooser's starting place, a fallback folder
 * and a source of colours. Most failures here lead to the next choice or to an empty result, not
 * to an exception.
 */
#include "app/turn_folder.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "data/colors.h"
#include "data/turn_file.h"
#include "platform/atomic_file.h"
#include "platform/folder_chooser.h"
#include "platform/user_dirs.h"
#include "turn/turn.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

constexpr const char* chooser_title = "VANTOR: open a turn folder";
// Longer than any path a file system takes.
constexpr std::size_t longest_kept_path = 8192;
// More than a colour table ever holds (45 lines of two numbers).
constexpr std::size_t longest_colors_file = 64 * 1024;

// Empty when the current directory cannot be told; the error_code form keeps this from throwing.
std::string current_folder() {
    std::error_code ec;
    return fs::current_path(ec).string();
}

bool is_folder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// A file named instead of its folder (a turn's empire.txt opened from a file
// manager) opens the folder.
std::string folder_of(const std::string& given) {
    // A path that is not a regular file, a missing one included, comes back unchanged. The file is
    // made absolute before its parent is taken, because a bare "empire.txt" has an empty parent
    // path.
    std::error_code ec;
    if (!fs::is_regular_file(given, ec)) return given;
    return fs::absolute(given, ec).parent_path().string();
}

std::string demo_folder() {
    const std::string data = data_folder();
    return data.empty() ? "" : (fs::path(data) / "examples" / "demo").string();
}

// Tries the last folder opened, then the demo, each only if it still holds a turn. With neither,
// the default result has an empty folder, which means staying in the current one.
window_turn without_a_chooser(std::ostream& err) {
    if (const std::string last = last_turn_folder(); !last.empty() && is_turn_folder(last)) {
        err << "vantor: no folder chooser here (the desktop portal, zenity or kdialog); opening the last turn "
               "folder, "
            << last << "\n";
        return {false, false, last};
    }
    if (const std::string demo = demo_folder(); !demo.empty() && is_turn_folder(demo)) {
        err << "vantor: no turn folder here and no folder chooser: this is the demo turn; open your own with "
               "'vantor FOLDER', or drop its folder on the window\n";
        return {false, true, demo};
    }
    return {};
}

// Cancelling is an answer and ends the matter; only the lack of a chooser leads on to the
// fallbacks.
window_turn ask_for_turn(std::ostream& err) {
    // The chooser opens where the player last was.
    const chooser_answer a = choose_folder(chooser_title, last_turn_folder());
    switch (a.what) {
        case chooser_answer::cancelled: return {true, false, ""};
        case chooser_answer::chosen: return {false, false, a.folder};
        case chooser_answer::no_chooser: break;
    }
    return without_a_chooser(err);
}

// A file that is missing, unreadable or empty gives nothing, which lets starting_colors go on to
// its next candidate.
std::optional<colors_source> colors_from(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    if (auto bytes = read_small_file(path, longest_colors_file); bytes && !bytes->empty())
        return colors_source{path, std::move(*bytes)};
    return std::nullopt;
}

// The colours a new turn folder starts with, and where they come from.
std::optional<colors_source> starting_colors(const std::string& last_folder) {
    std::vector<std::string> candidates;
    // The current folder is passed over as a source: give_colors gets this far only after finding
    // no colors.cfg in it.
    if (!last_folder.empty() && fs::path(last_folder) != fs::path(current_folder())) {
        // Found as the program finds its own: the exact name first, then any case.
        if (std::string last = find_turn_file_in(last_folder, "colors.cfg"); !last.empty())
            candidates.push_back(std::move(last));
    }
    if (const std::string data = data_folder(); !data.empty())
        candidates.push_back((fs::path(data) / "colors.cfg").string());
    for (const std::string& path : candidates)
        if (std::optional<colors_source> c = colors_from(path)) return c;
    return std::nullopt;
}

// Leaves an existing colors.cfg alone, under whatever name find_turn_file accepts. Otherwise it
// tries to write a copy, and only when that fails keeps the colours in memory for this run.
void give_colors(const std::string& last_folder, std::ostream& err) {
    if (!find_turn_file("colors.cfg").empty()) return;
    const std::optional<colors_source> source = starting_colors(last_folder);
    if (!source) return;  // nothing to give: the fatal stop, as ever
    const std::string target = (fs::path(current_folder()) / "colors.cfg").string();
    std::string problem;
    if (replace_file(target, source->bytes, &problem)) {
        err << "vantor: this turn folder had no colors.cfg; it now has the colours of " << source->path << "\n";
        return;
    }
    use_colors_in_memory(source->bytes);
    err << "vantor: this turn folder has no colors.cfg and cannot be given one (" << target << ": " << problem
        << "); this run uses the colours of " << source->path << " without saving them there\n";
}

}  // namespace

std::optional<colors_source> default_colors() {
    const std::string data = data_folder();
    if (data.empty()) return std::nullopt;
    return colors_from((fs::path(data) / "colors.cfg").string());
}

std::string last_turn_file() {
    const std::string config = config_folder();
    return config.empty() ? "" : (fs::path(config) / "last-turn").string();
}

// Accepts the file only when it is exactly one absolute path with a line end and the folder still
// exists; anything else counts as no folder kept.
std::string last_turn_folder() {
    const std::string file = last_turn_file();
    if (file.empty()) return "";
    // The limit is one byte above what the next line accepts, so a file of 8193 bytes is seen to
    // be too long. The path and its line end together may take 8192.
    std::optional<std::string> bytes = read_small_file(file, longest_kept_path + 1);
    if (!bytes || bytes->size() > longest_kept_path || bytes->empty() || bytes->back() != '\n') return "";
    bytes->pop_back();
    if (bytes->find('\n') != std::string::npos || !fs::path(*bytes).is_absolute() || !is_folder(*bytes)) return "";
    return *bytes;
}

void remember_turn_folder(const std::string& folder) {
    const std::string file = last_turn_file();
    // A path with a line end in it could not be read back by last_turn_folder, so it is not kept.
    // Nor is the file rewritten when it already names this folder.
    if (file.empty() || folder.find('\n') != std::string::npos || last_turn_folder() == folder) return;
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    if (!ec) replace_file(file, folder + "\n");
}

// An explicit request to choose wins over a given folder. A given folder is not tested for a turn
// here, and the current directory is looked at only when nothing was named.
window_turn pick_window_turn(const std::string& given, bool choose, std::ostream& err) {
    if (choose) return ask_for_turn(err);
    if (!given.empty()) return {false, false, folder_of(given)};
    if (is_turn_folder(".")) return {};
    return ask_for_turn(err);
}

void open_turn_folder(const std::string& last_folder, bool demo, std::ostream& err) {
    // Without a turn in the current directory nothing is written to it, and the last folder kept
    // stays as it was.
    if (!is_turn_folder(".")) return;
    // last_folder has to be read before this call, since the line below may replace the kept
    // folder with the current one.
    give_colors(last_folder, err);
    if (!demo) remember_turn_folder(current_folder());
}

}  // namespace vantor
