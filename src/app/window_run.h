#pragma once
// `vantor [DIR]` in the window: the run of the desktop's window and of the page,
// which has no other command line.
#include <ostream>
#include <string>

namespace vantor {

struct window_run_options {
    std::string dir;  // the turn folder to open; empty: as pick_window_turn decides
    bool choose = false;
    int scale = 0;
    bool fullscreen = false;
};

// In the turn folder picked, and again in every turn folder dropped on the window,
// each as if the program had been started there. Returns the exit status.
int run_window(const window_run_options& o, std::ostream& err);

}  // namespace vantor
