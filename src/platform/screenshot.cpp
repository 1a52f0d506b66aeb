/*
 * Chooses a folder, then a free name in it, then writes the current screen there. take_screenshot
 * drives these steps and stops at the first that fails; the folder is chosen anew for each
 * picture, so a change in what can be written takes effect at once.
 */
#include "platform/screenshot.h"

#include <filesystem>

#include "platform/console.h"
#include "platform/png_writer.h"
#include "platform/surface.h"
#include "platform/user_dirs.h"

namespace vantor {

std::string screenshot_path(const std::string& dir, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "vantor-%Y%m%d-%H%M%S", &local);
    const std::filesystem::path base(dir.empty() ? "." : dir);
    std::filesystem::path path = base / (std::string(stamp) + ".png");
    // With ec, exists gives false on an error instead of throwing, so the loop ends and the write
    // reports the trouble. If the plain name is taken, -2 is tried, then -3.
    std::error_code ec;
    // Two presses within a second get their own files.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = base / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    return path.string();
}

std::string screenshot_folder(const std::string& turn_folder) {
    const std::string prefix = install_prefix();
    // A prefix of "/" would hold every absolute path, so it does not count as an installation.
    const bool installed = !prefix.empty() && std::filesystem::path(prefix) != "/" && is_inside(turn_folder, prefix);
    if (can_write_into(turn_folder) && !installed) return turn_folder;
    return pictures_folder();
}

std::string take_screenshot(const std::string& turn_folder) {
    const std::string folder = screenshot_folder(turn_folder);
    // Tested before a name is made, because screenshot_path would turn an empty folder into the
    // current one.
    if (folder.empty()) {
        console_warn("vantor: screenshot not written: the turn folder cannot take it and there is no home folder\n");
        return "";
    }
    const std::string path = screenshot_path(folder, std::time(nullptr));
    std::string error;
    if (!write_png(path, screen(), error)) {
        console_warn("vantor: screenshot not written: " + error + "\n");
        return "";
    }
    console_warn("vantor: screenshot written to " + path + "\n");
    return path;
}

}  // namespace vantor
