#pragma once
// The program ends by unwinding to main, so the backend closes cleanly and tests
// can see the status without their own process ending.
namespace vantor {

struct program_end {
    int status;
};

[[noreturn]] inline void end_program(int status) { throw program_end{status}; }

}  // namespace vantor
