#pragma once
// The text console of the DOS program: standard output here.
#include <ostream>
#include <string_view>

namespace vantor {

void console_clear();
void console_print(std::string_view text);
void console_text_mode();
void console_text_color(int c);

// Tests read what the program printed; by default it goes to standard output.
void set_console_stream(std::ostream* out);

}  // namespace vantor
