/*
 * Plays a script to the pointer as the program polls: poll counts down the current step and, when
 * it is used up, has next_step take another, until the steps run out and script_exhausted ends the
 * run.
 */
#include "platform/headless/headless_backend.h"

#include "platform/mouse_driver.h"
#include "platform/png_writer.h"

namespace vantor {

headless_backend::headless_backend(script s, int hold) : script_(std::move(s)), hold_(hold < 1 ? 1 : hold) {}

void headless_backend::next_step(pointer_model& pointer) {
    while (next_ < script_.steps.size()) {
        const script_step& step = script_.steps[next_++];
        switch (step.kind) {
            case script_step::snapshot: {
                std::string error;
                if (!write_png(step.file, screen(), error)) snapshot_errors_ += error + "\n";
                // A snapshot takes no poll, and a failed one is noted without stopping the script.
                continue;
            }
            case script_step::move: pointer.move_absolute(step.x, step.y); break;
            case script_step::key_move: pointer.move_by_key(step.x, step.y, step.stride); break;
            case script_step::press: buttons_ = step.buttons; break;
            case script_step::release: buttons_ = 0; break;
            case script_step::hold: remaining_ = step.polls; if (remaining_ == 0) continue; return;
        }
        remaining_ = hold_;
        if (remaining_ > 0) return;
    }
    throw script_exhausted{{0}};
}

void headless_backend::poll(pointer_model& pointer) {
    ++polls_;
    if (remaining_ <= 0) next_step(pointer);
    // With hold_ at 64, the poll that takes a step leaves 63, so the step lasts 64 polls.
    --remaining_;
    pointer.set_buttons(buttons_);  // this hand's, whatever an earlier run left
}

}  // namespace vantor
