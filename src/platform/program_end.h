#pragma once
// The program ends by unwinding to main, so the backend closes cleanly and tests
// can see the status without their own process ending.
#include <string>

namespace vantor {

struct program_end {
    int status;
};

// The run ends to start again in another turn folder (one dropped on the window).
struct program_restart {
    std::string folder;
};

[[noreturn]] inline void end_program(int status) { throw program_end{status}; }

}  // namespace vantor
