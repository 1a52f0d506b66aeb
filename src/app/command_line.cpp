#include "app/command_line.h"

#include "app/command_output.h"
#include "app/commands.h"
#include "app/root_command.h"

namespace vantor {

// `vantor COMMAND ...` runs the command's row, which ends with a failed write to
// standard output said; anything else is the window's or a
// headless run's command line.
int run_command_line(int argc, char** argv, std::ostream& err) {
    if (argc > 1)
        if (const command* c = command_named(argv[1])) return checked_stdout(c->run(argc - 1, argv + 1, err), err);
    return root_command(argc, argv, err);
}

}  // namespace vantor
