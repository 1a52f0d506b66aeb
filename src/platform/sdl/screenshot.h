#pragma once
#include <ctime>
#include <string>

namespace vantor {

// A file name in dir for a screenshot taken at `when` (local time), such as
// vantor-20261220-041500.png, that names no existing file.
std::string screenshot_path(const std::string& dir, std::time_t when);

// Writes the frame (no pointer) there and says where, or why not, on stderr.
void take_screenshot(const std::string& dir);

}  // namespace vantor
