#include <iostream>

#include "app/run.h"
#include "platform/console.h"

// The line end is the executable's own: tests that run the program in-process read
// the system's texts exactly as it prints them.
int main(int argc, char** argv) {
    const int status = vantor::run_app(argc, argv, std::cerr);
    vantor::console_end_line();
    return status;
}
