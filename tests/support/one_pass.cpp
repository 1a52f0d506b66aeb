/*
 * Runs one pass under a scripted mouse in a turn folder and collects the outcome.
 */
#include "support/one_pass.h"

#include "platform/mouse_driver.h"

namespace vantor::test {

pass_result one_pass(const std::string& dir, hand_script steps, const std::function<int()>& pass,
                     const poll_hook& watch) {
    in_directory here(dir);
    pass_result p;
    p.run = run_scripted(
        steps.hold(100000).text(),
        [&] {
            p.result = pass();
            // Read inside the callback, before run_scripted returns.
            p.pointer_shown = mouse_pointer().visible();
        },
        64, watch);
    return p;
}

}  // namespace vantor::test
