#pragma once
// What the benchmarks share: a sample turn's files copied to a directory of their
// own, entered while it lives, and a headless hand that never runs out of polls.
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/surface.h"

namespace vantor {

class sample_turn_copy {
public:
    explicit sample_turn_copy(std::initializer_list<const char*> files, const char* sample = "examples/large")
        : previous_(std::filesystem::current_path()) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        for (const char* name : files) fs::copy_file(fs::path(VANTOR_SOURCE_DIR) / sample / name, dir_ / name);
        fs::current_path(dir_);
    }
    ~sample_turn_copy() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    sample_turn_copy(const sample_turn_copy&) = delete;
    sample_turn_copy& operator=(const sample_turn_copy&) = delete;

private:
    std::filesystem::path previous_, dir_;
};

// A still hand, then a fresh screen.
inline void install_still_hand(script hand = {}) {
    hand.steps.push_back(script_step::holding(INT_MAX));
    install_backend(std::make_unique<headless_backend>(std::move(hand)));
    reset_surface();
}

}  // namespace vantor
