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
    // The output as the one line it answers, without the line end after it.
    std::string line() const {
        std::string s = output;
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        return s;
    }
};

// Runs argv[0] with the arguments, waiting for its end; nullopt when it cannot be
// started (not installed).
std::optional<child_result> run_child(const std::vector<std::string>& argv);

}  // namespace vantor
