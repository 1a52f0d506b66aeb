#pragma once
// Another program run for an answer (a folder chooser, xdg-user-dir): found on
// PATH, started without a shell, its standard input empty, its output read.
#include <optional>
#include <string>
#include <vector>

namespace vantor {

struct child_result {
    int status = -1;     // the exit status; -1 when it ended by a signal
    std::string output;  // its standard output
};

// Runs argv[0] with the arguments, waiting for its end; nullopt when it cannot be
// started (not installed).
std::optional<child_result> run_child(const std::vector<std::string>& argv);

}  // namespace vantor
