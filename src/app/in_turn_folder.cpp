/*
 * Moves the whole process into a folder and back at the end of the scope: the starting directory
 * is read once, before any move, so later calls to enter still lead back to the same place.
 */
#include "app/in_turn_folder.h"

#include <system_error>

namespace vantor {

namespace fs = std::filesystem;

in_turn_folder::in_turn_folder(const std::string& dir) {
    std::error_code ec;
    back_ = fs::current_path(ec);
    enter(dir);
}

in_turn_folder::~in_turn_folder() {
    if (!moved_ || back_.empty()) return;
    std::error_code ec;
    fs::current_path(back_, ec);
}

bool in_turn_folder::enter(const std::string& dir) {
    problem_.clear();
    if (dir.empty()) return true;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        problem_ = "turn directory '" + dir + "' does not exist or is not a directory";
        return false;
    }
    fs::current_path(dir, ec);
    if (ec) {
        problem_ = "cannot enter turn directory '" + dir + "': " + ec.message();
        return false;
    }
    // Set before the probe, so a folder that was entered but cannot be listed is still left by the
    // destructor.
    moved_ = true;
    fs::directory_iterator probe(".", ec);
    if (ec) {
        problem_ = "cannot read turn directory '" + dir + "': " + ec.message();
        return false;
    }
    return true;
}

}  // namespace vantor
