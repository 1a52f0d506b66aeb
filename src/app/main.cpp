#include <cstdio>
#include <iostream>

#include "app/run.h"
#include "platform/console.h"

// The line end is the executable's own: tests that run the program in-process read
// the system's texts exactly as it prints them.
// Whatever escapes even that (memory gone while saying so) still ends with status 1.
int main(int argc, char** argv) {
    try {
        const int status = vantor::run_app(argc, argv, std::cerr);
        vantor::console_end_line();
        return status;
    } catch (...) {
        std::fputs("vantor: out of memory\n", stderr);
        return 1;
    }
}
