/*
 * Reads a whole file into a string, testing its type before opening it, and hands failures back as
 * words in problem.
 */
#include "turn/side_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantor {

std::optional<std::string> read_side_file(const std::string& path, std::string& problem) {
    namespace fs = std::filesystem;
    problem.clear();
    std::error_code ec;
    // symlink_status does not follow a link, so a link to nothing counts as present and is
    // reported below.
    if (!fs::exists(fs::symlink_status(path, ec))) return std::nullopt;
    if (!fs::is_regular_file(path, ec)) {
        problem = path + " is not a regular file";
        return std::nullopt;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (!in || !(bytes << in.rdbuf())) {
        problem = "cannot read " + path + ": " + std::strerror(errno ? errno : EIO);
        return std::nullopt;
    }
    return bytes.str();
}

}  // namespace vantor
