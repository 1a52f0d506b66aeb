#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

#include "app/run.h"
#include "platform/console.h"
#include "platform/output_file.h"
#include "platform/standard_output.h"

namespace {

// Kept from the start and given back when memory runs out, so that the failure can
// still be thrown and unwound to a fatal stop. Without it (memory ran out twice, or
// there was none to keep), the stop is made at once.
void* memory_reserve = nullptr;

void out_of_memory() {
    if (memory_reserve) {
        std::free(memory_reserve);
        memory_reserve = nullptr;
        throw std::bad_alloc();
    }
    std::fputs("vantor: out of memory\n", stderr);
    std::_Exit(1);
}

// Before every other static object: the option parser's own tables allocate before
// main, and a failure there must find the handler in place.
struct memory_watch {
    memory_watch() {
        memory_reserve = std::malloc(256 * 1024);
        std::set_new_handler(out_of_memory);
    }
};
__attribute__((init_priority(101))) memory_watch watch;

}  // namespace

// The line end is the executable's own: tests that run the program in-process read
// the system's texts exactly as it prints them. Whatever escapes even the run (memory
// gone while saying so) still ends with status 1.
int main(int argc, char** argv) {
    try {
        vantor::watch_standard_output();
        vantor::fail_writes_over_size_limit();
        const int status = vantor::run_app(argc, argv, std::cerr);
        vantor::console_end_line();
        return status;
    } catch (...) {
        std::fputs("vantor: out of memory\n", stderr);
        return 1;
    }
}
