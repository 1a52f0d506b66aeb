/*
 * Tells a turn folder by trying its directory entries one after another until a regular file bears
 * a listing's name; subfolders are not searched.
 */
#include "data/turn_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace vantor {

namespace {

bool is_listing_name(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view listing : {"empire.txt", "planet.txt", "report.txt"})
        if (name == listing) return true;
    return false;
}

}  // namespace

bool is_turn_folder(const std::string& folder) {
    namespace fs = std::filesystem;
    // A folder that cannot be opened sets ec, so the loop ends and the answer is false without an
    // exception.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (is_listing_name(it->path().filename().string()) && it->is_regular_file(ec)) return true;
    return false;
}

}  // namespace vantor
