#pragma once
// The two fatal stops that commands use: the error text of the system, and the stop
// without a word. Both end the program with status 1 and never return.
#include <string_view>

namespace vantor {

// Back to text mode, "Error in <module> on line <line>", the list of the files the
// program needs and the support contact. Callers pass their module's name and the
// source line of the check that failed.
[[noreturn]] void error(const char* module, int line);

// The system ends here without a word; `reason` is the one line the user gets on
// stderr, line end included.
[[noreturn]] void silent_stop(std::string_view reason);

// Graphics closed and the console back in text mode, cleared: how the program leaves
// the screen, after "Exit" as after an error.
void return_to_text_mode();

}  // namespace vantor
