/*
 * Reads and writes the pointer speed in a one-number text file under the user's configuration
 * directory. Loading checks the bytes strictly and falls back to the default speed; on_file_
 * remembers what the file holds, so keep() can skip a needless write. Call load() or load_into()
 * before keep(), or the first keep() writes even an unchanged speed.
 */
#include "platform/speed_file.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/user_dirs.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

// More than any good file holds; a larger one is not read to its end.
constexpr std::size_t longest_file = 64;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string speed_file_path() {
    const std::string config = config_folder();
    return config.empty() ? "" : (fs::path(config) / "mouse-speed").string();
}

std::optional<int> parse_speed_file(std::string_view bytes) {
    if (bytes.size() > longest_file) return std::nullopt;
    const std::string_view number = trimmed(bytes);
    int speed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), speed);
    // from_chars stops at the first byte that is no digit, so end must reach the end of the text:
    // "50\n" is trimmed and gives 50, while "50x" gives nothing.
    if (error != std::errc{} || end != number.data() + number.size() || number.empty()) return std::nullopt;
    if (speed < slowest_kept_speed || speed > fastest_kept_speed) return std::nullopt;
    return speed;
}

std::string speed_file_text(int speed) { return std::to_string(speed) + "\n"; }

int kept_speed::load() {
    on_file_.reset();
    const std::string path = speed_file_path();
    if (path.empty()) return pointer_model::default_speed;
    // The limit is 65, not 64, so that an overlong file can show itself by its length and be
    // refused, not parsed from a cut-off part.
    if (const auto bytes = read_small_file(path, longest_file + 1)) on_file_ = parse_speed_file(*bytes);
    return on_file_.value_or(pointer_model::default_speed);
}

void kept_speed::load_into(pointer_model& pointer) {
    const int speed = load();
    pointer.set_speed(speed, speed, pointer_model::default_speed);
}

void kept_speed::keep(int speed) {
    // With no good file on_file_ is empty and equals no number, so even the default speed is
    // written then.
    if (speed < slowest_kept_speed || speed > fastest_kept_speed || on_file_ == speed) return;
    const std::string path = speed_file_path();
    std::string problem;
    if (path.empty()) {
        problem = "neither XDG_CONFIG_HOME nor HOME names a configuration directory";
    } else {
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
        if (ec)
            problem = "cannot make " + fs::path(path).parent_path().string() + ": " + ec.message();
        else if (!replace_file(path, speed_file_text(speed)))
            problem = "cannot write " + path;
    }
    // on_file_ changes only after a successful write; after a failure the next keep() of the same
    // speed tries again, silently once warned_ is set.
    if (problem.empty()) {
        on_file_ = speed;
        return;
    }
    if (warned_) return;
    warned_ = true;
    console_warn("vantor: the mouse speed is not kept for the next run: " + problem + "\n");
}

}  // namespace vantor
