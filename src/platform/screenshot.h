#pragma once
// F12 in the window: the frame as a PNG file, where the player can find it.
#include <ctime>
#include <string>

namespace vantor {

// A file name in dir for a screenshot taken at `when` (local time), such as
// vantor-20261220-041500.png, that names no existing file.
std::string screenshot_path(const std::string& dir, std::time_t when);

// Where screenshots of a run in the turn folder go: the turn folder when it can
// be written and is not part of the installation (the shipped examples), else
// the pictures folder.
std::string screenshot_folder(const std::string& turn_folder);

// Writes the frame (no pointer) into the screenshot folder and says where, or
// why not, on stderr; the path written, or empty.
std::string take_screenshot(const std::string& turn_folder);

}  // namespace vantor
