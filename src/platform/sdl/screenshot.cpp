/*
 * Saves the current screen under a name made from the local time, in the folder the caller gives.
 * take_screenshot asks screenshot_path for a free name, and the outcome goes only to the console,
 * as nothing is returned.
 */
#include "platform/sdl/screenshot.h"

#include <filesystem>

#include "platform/console.h"
#include "platform/png_writer.h"
#include "platform/surface.h"

namespace vantor {

std::string screenshot_path(const std::string& dir, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    // The stamp takes 22 characters and a terminating zero, within the 32 for four-digit years.
    std::strftime(stamp, sizeof stamp, "vantor-%Y%m%d-%H%M%S", &local);
    const std::filesystem::path base(dir.empty() ? "." : dir);
    std::filesystem::path path = base / (std::string(stamp) + ".png");
    std::error_code ec;
    // Two presses within a second get their own files.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = base / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    return path.string();
}

void take_screenshot(const std::string& dir) {
    const std::string path = screenshot_path(dir, std::time(nullptr));
    std::string error;
    if (write_png(path, screen(), error))
        console_warn("vantor: screenshot written to " + path + "\n");
    else
        console_warn("vantor: screenshot not written: " + error + "\n");
}

}  // namespace vantor
