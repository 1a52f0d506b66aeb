#include "app/command_line.h"

#include "app/window_run.h"
#include "turn/history.h"

namespace vantor {

// The page starts `vantor DIR` alone, so its program holds no option parser and
// no command but the window's run: in the canvas, never a chooser.
int run_command_line(int argc, char** argv, std::ostream& err) {
    return run_window({turn_to_open(argc > 1 ? argv[1] : "")}, err);
}

}  // namespace vantor
