#pragma once
#include <cstddef>
#include <string>

#include "platform/backend.h"
#include "platform/headless/script.h"
#include "platform/program_end.h"

namespace vantor {

// Thrown from a poll when the script has no more steps: the run ends with 0.
struct script_exhausted : program_end {};

// Drives the mouse from a script. Each move, press and release takes effect at
// the next poll and stays for `hold` polls, long enough for every pass of every
// loop to see it, as a human hand would.
class headless_backend : public backend {
public:
    static constexpr int default_hold = 64;

    headless_backend(script s, int hold = default_hold);

    bool has_mouse() override { return true; }
    void open_screen() override {}
    void close_screen() override {}
    void poll(pointer_model& pointer) override;

    std::size_t polls() const { return polls_; }
    // Snapshot files that could not be written, with the reason.
    const std::string& snapshot_errors() const { return snapshot_errors_; }

private:
    void next_step(pointer_model& pointer);

    script script_;
    int hold_;
    std::size_t next_ = 0;
    int remaining_ = 0;
    int buttons_ = 0;
    std::size_t polls_ = 0;
    std::string snapshot_errors_;
};

}  // namespace vantor
