#pragma once
// Turn files read from bytes in memory, and what a reader finds next in them.
#include <string>

#include "data/turn_file.h"

namespace vantor::test {

inline turn_file file_of(const std::string& text) {
    turn_file f;
    f.open_bytes(text);
    return f;
}

// The next whole-line read, or "(end of file)".
inline std::string next_line(turn_file& f) {
    char line[line_size];
    return f.read_line(line, line_size) ? line : "(end of file)";
}

}  // namespace vantor::test
