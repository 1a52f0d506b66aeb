#pragma once
// One pass of a command that picks on the map, run alone: no start-up, no menu.
#include <functional>
#include <string>

#include "support/hand_script.h"
#include "support/test_support.h"

namespace vantor::test {

struct pass_result {
    int result = -1;             // what the pass returned
    bool pointer_shown = false;  // the pointer visible as it returned
    run_result run;
};

// In turn folder dir, with the mouse following steps and then held still, runs pass
// and keeps what it returned; watch sees the pointer after every poll.
pass_result one_pass(const std::string& dir, hand_script steps, const std::function<int()>& pass,
                     const poll_hook& watch = {});

}  // namespace vantor::test
