#pragma once
// The soak hand: a long random but reproducible run of the whole program, with the
// invariants a player relies on checked at every pass of the main loop.
#include <cstddef>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vantor::test {

// A script of `events` hand steps drawn from std::mt19937(seed), biased towards what
// a player does. "Exit" is clicked only as the very last step, when exit_at_end.
std::string soak_script(unsigned seed, int events, bool exit_at_end);

struct soak_result {
    std::vector<std::string> findings;  // empty: every invariant held
    std::size_t polls = 0;
    std::size_t main_loop_entries = 0;  // times the program came back to its main loop
    std::size_t saves = 0;              // times colors.cfg was rewritten
    bool program_ended = false;         // Exit or a fatal stop, before the script ran out
    int status = 0;
    std::string console;                // what the program printed
};

// Runs the program in turn_dir (colors.cfg there may be rewritten) under the script.
// meddle, when given, sees each poll before the watch does (to show the watch bites).
soak_result run_soak(const std::string& turn_dir, const std::string& script_text,
                     const poll_hook& meddle = {});

// A ready-to-read account of a failing run: the seed and the script that reproduces it.
std::string describe_failure(unsigned seed, const std::string& script_text, const soak_result& r);

}  // namespace vantor::test
