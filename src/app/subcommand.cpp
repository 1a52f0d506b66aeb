/*
 * Runs the CLI11 parse and turns its exceptions into an optional exit status for the caller.
 */
#include "app/subcommand.h"

#include <iostream>

namespace vantor {

std::optional<int> parse_subcommand(CLI::App& app, int argc, char** argv, std::ostream& err) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help arrives as an exception too, with exit code 0.
        if (e.get_exit_code() == 0) {
            std::cout << app.help();
            return 0;
        }
        err << app.get_name() << ": " << e.what() << "\n" << app.help();
        return 2;
    }
    return std::nullopt;
}

}  // namespace vantor
