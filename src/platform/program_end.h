#pragma once
// The program ends by unwinding to main, so the backend closes cleanly and tests
// can see the status without their own process ending.
#include <string>
#include <utility>

namespace vantor {

struct program_end {
    int status;
    std::string why;  // a fatal stop's first line of console text, for a headless run to say
};

// The run ends to start again in another turn folder (one dropped on the window).
struct program_restart {
    std::string folder;
};

[[noreturn]] inline void end_program(int status, std::string why = "") { throw program_end{status, std::move(why)}; }

}  // namespace vantor
