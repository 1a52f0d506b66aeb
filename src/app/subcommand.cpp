/*
 * Shared command-line handling: it turns CLI11's exceptions into exit statuses and settles which
 * path was meant.
 */
#include "app/subcommand.h"

#include <filesystem>
#include <iostream>

namespace vantor {

std::optional<int> parse_subcommand(CLI::App& app, int argc, char** argv, std::ostream& err) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version too, with exit code 0; only the version request
        // carries its own text.
        if (e.get_exit_code() == 0) {
            std::cout << (dynamic_cast<const CLI::CallForVersion*>(&e) ? e.what() + std::string("\n") : app.help());
            return 0;
        }
        err << app.get_name() << ": " << e.what() << "\n" << app.help();
        return usage_status;
    }
    return std::nullopt;
}

// Sets problem only on a conflict, so pass it in empty and test it before using the result.
std::string one_turn_directory(const std::string& dir, const std::string& positional, std::string& problem) {
    if (!dir.empty() && !positional.empty()) problem = "give the turn directory once: DIR or --dir DIR";
    return dir.empty() ? positional : dir;
}

std::string absolute_path(const std::string& path) {
    namespace fs = std::filesystem;
    return path.empty() ? path : fs::absolute(path).lexically_normal().string();
}

}  // namespace vantor
