#pragma once
// The text console of the DOS program: standard output here.
#include <ostream>
#include <string>
#include <string_view>

namespace vantor {

void console_clear();
void console_print(std::string_view text);
void console_text_mode();
void console_text_color(int c);

// Tests read what the program printed; by default it goes to standard output.
void set_console_stream(std::ostream* out);

// The system's last message may end without a line end ("error reading colors.cfg"),
// which would leave the shell's prompt stuck to it: the executable calls this as it
// ends, and it ends an unfinished line.
void console_end_line();

// A note for the user that the system itself does not print (DESIGN §4: such help goes
// to standard error), e.g. fleets beyond the 500 the fleet table holds. One call, one
// message; the caller gives the line end.
void console_warn(std::string_view text);
// The same, said once for its key (a file) since the warning stream was last set (at
// the start of a run): a file opened many times has its reason said once.
void console_warn_once(const std::string& key, std::string_view text);
// Tests read the notes; by default they go to standard error.
void set_warning_stream(std::ostream* out);

}  // namespace vantor
