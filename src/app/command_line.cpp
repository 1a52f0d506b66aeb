#include "app/command_line.h"

#include <iostream>
#include <string_view>

#include "app/command_output.h"
#include "app/commands.h"
#include "app/root_command.h"

namespace vantor {

// `vantor COMMAND ...` runs the command's row, which ends with a failed write to
// standard output said; anything else is the window's or a
// headless run's command line.
int run_command_line(int argc, char** argv, std::ostream& err) {
    // The version alone, the first thing a script asks, needs none of the window's
    // options made.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << version_line() << '\n';
        return checked_stdout(0, err);
    }
    if (argc > 1)
        if (const command* c = command_named(argv[1])) return checked_stdout(c->run(argc - 1, argv + 1, err), err);
    return root_command(argc, argv, err);
}

}  // namespace vantor
