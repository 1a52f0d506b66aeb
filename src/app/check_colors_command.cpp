#include "app/check_colors_command.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/in_turn_folder.h"
#include "app/subcommand.h"
#include "data/color_check.h"
#include "data/colors.h"
#include "data/turn_file.h"

namespace vantor {

namespace {

constexpr int bad_folder_status = 2;

// One decimal, cut rather than rounded, so a difference just below the threshold
// never reads as the threshold itself.
std::string one_decimal(double d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::floor(d * 10) / 10);
    return text;
}

// The very same colours look alike whoever looks.
const char* seen_by(const look_alike& pair) { return pair.same ? "every vision" : vision_name(pair.seen_by); }

// "shared by 5 magenta: mission "None", mission "Seek Home"".
std::string shared_line(const shared_color& group) {
    std::string line = "shared by " + std::to_string(group.color) + " " + color_name(group.color) + ":";
    const char* sep = " ";
    for (const std::string& what : group.entries) line += sep + what, sep = ", ";
    return line;
}

}  // namespace

int check_colors(const std::string& dir, std::ostream& out, std::ostream& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        err << "vantor: '" << dir << "' does not exist or is not a directory\n";
        return bad_folder_status;
    }
    // Found by the program's own rule (exact name first, then any case), which looks in
    // the current directory.
    turn_file file;
    bool opened = false;
    {
        const in_turn_folder here(dir);
        opened = here.entered() && file.open("colors.cfg");
    }
    if (!opened) {  // unless the reason was said already
        warn_about_turn_file((fs::path(dir) / "colors.cfg").string(),
                             "vantor: there is no readable colors.cfg in '" + dir + "'\n");
        return bad_folder_status;
    }
    color_pairs colors{};
    read_colors(file, colors, 0, stored_pair_count - 1);

    const auto found = look_alike_entries(colors);
    for (const look_alike& pair : found)
        out << seen_by(pair) << ": " << pair.first << " looks like " << pair.second << ": CIEDE2000 "
            << one_decimal(pair.difference) << "\n";
    const auto shared = shared_colors(colors);
    for (const shared_color& group : shared) out << shared_line(group) << "\n";
    const std::string rule = "CIEDE2000 below " + one_decimal(look_alike_below) +
                             " under protanopia, deuteranopia or tritanopia, or the very same marker";
    if (found.empty()) out << "no entries look alike (" << rule << ")\n";
    else out << found.size() << (found.size() == 1 ? " pair looks" : " pairs look") << " alike (" << rule << ")\n";
    if (!shared.empty())
        out << shared.size() << (shared.size() == 1 ? " colour is" : " colours are")
            << " shared among missions or bands (told apart by their labels only; not counted)\n";
    return found.empty() ? 0 : 1;
}

int check_colors_command(int argc, char** argv, std::ostream& err) {
    std::string dir;
    CLI::App app{"Lists the entries of DIR's colors.cfg that look alike to colour-blind players", "vantor check-colors"};
    app.add_option("DIR", dir, "The folder holding colors.cfg")->required();
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return *status;
    return check_colors(dir, std::cout, err);
}

}  // namespace vantor
