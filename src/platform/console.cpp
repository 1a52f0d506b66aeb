#include "platform/console.h"

#include <unistd.h>

#include <iostream>
#include <set>

namespace vantor {

namespace {
std::ostream* console_out = nullptr;
std::ostream* warning_out = nullptr;
// Whether the last text printed left a line unfinished (a clear puts the cursor
// at the start of a line).
bool line_open = false;
// The keys of the warnings said since the warning stream was set.
std::set<std::string> warned;

std::ostream& out() { return console_out ? *console_out : std::cout; }
bool is_terminal() { return console_out == nullptr && isatty(STDOUT_FILENO); }
}  // namespace

void set_console_stream(std::ostream* o) { console_out = o; }
void set_warning_stream(std::ostream* o) {
    warning_out = o;
    warned.clear();
}

void console_warn_once(const std::string& key, std::string_view text) {
    if (warned.insert(key).second) console_warn(text);
}

void console_warn(std::string_view text) {
    std::ostream& err = warning_out ? *warning_out : std::cerr;
    err << text;
    err.flush();
}

// Clearing only means something on a terminal; a pipe or file keeps every line.
void console_clear() {
    if (is_terminal()) out() << "\x1b[2J\x1b[H";
    out().flush();
    line_open = false;
}

void console_print(std::string_view text) {
    out() << text;
    out().flush();
    if (!text.empty()) line_open = text.back() != '\n';
}

void console_end_line() {
    if (line_open) console_print("\n");
}

void console_text_mode() {}

void console_text_color(int) {
    if (is_terminal()) out() << "\x1b[0m";
}

}  // namespace vantor
