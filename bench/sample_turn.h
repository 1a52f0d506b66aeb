#pragma once
// What the benchmarks share: a sample turn's files copied to a directory of their
// own, entered while it lives, and a headless hand that never runs out of polls.
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "map/redraw.h"
#include "data/colors.h"

#include <benchmark/benchmark.h>

namespace vantor {

// A sample turn's folder in the source tree.
inline std::string sample_dir(const char* sample = "examples/large") {
    return (std::filesystem::path(VANTOR_SOURCE_DIR) / sample).string();
}

class sample_turn_copy {
public:
    explicit sample_turn_copy(std::initializer_list<const char*> files, const char* sample = "examples/large")
        : previous_(std::filesystem::current_path()) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        for (const char* name : files) fs::copy_file(fs::path(sample_dir(sample)) / name, dir_ / name);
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

// One of a sample turn's files, whole, for the readers that work on bytes.
inline std::string sample_bytes(const char* name, const char* sample = "examples/large") {
    std::ifstream in(std::filesystem::path(sample_dir(sample)) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A still hand, then a fresh screen.
inline void install_still_hand(script hand = {}) {
    hand.steps.push_back(script_step::holding(INT_MAX));
    install_backend(std::make_unique<headless_backend>(std::move(hand)));
    reset_surface();
}

// A hand that repeats its steps for ever, each for the same number of polls.
class looping_hand : public backend {
public:
    struct step {
        int x, y;  // x < 0: the pointer stays where it is
        int buttons;
    };
    looping_hand(std::vector<step> steps, int polls_per_step) : steps_(std::move(steps)), per_step_(polls_per_step) {}

    bool has_mouse() override { return true; }
    void open_screen() override {}
    void close_screen() override {}
    void poll(pointer_model& pointer) override {
        if (left_ == 0) {
            const step& s = steps_[next_];
            next_ = (next_ + 1) % steps_.size();
            if (s.x >= 0) pointer.move_absolute(s.x, s.y);
            buttons_ = s.buttons;
            left_ = per_step_;
        }
        --left_;
        pointer.set_buttons(buttons_);
    }

private:
    std::vector<step> steps_;
    int per_step_;
    std::size_t next_ = 0;
    int left_ = 0, buttons_ = 0;
};

// One whole command on the large sample's map, over and over: a fresh hand takes the
// steps given, one poll each, from the command's first poll (the poll of the click
// that starts it) and then holds still; the command ends and the next pass begins.
template <class Command>
void time_command_under_a_hand(benchmark::State& state, const std::vector<script_step>& steps, Command command) {
    sample_turn_copy files{"planet.txt", "empire.txt"};
    color_pairs colors{};
    install_still_hand();
    redraw_screen(colors);
    for (auto _ : state) {
        script hand;
        hand.steps = steps;
        hand.steps.push_back(script_step::holding(1 << 30));
        install_backend(std::make_unique<headless_backend>(std::move(hand), 1));
        command(colors);
        benchmark::ClobberMemory();
    }
    if (geometry(colors).n != 45) state.SkipWithError("not the 45-cell tier");
}

// The same, the hand clicking at (x, y) at the command's first poll.
template <class Command>
void time_command_closed_by_a_click(benchmark::State& state, int x, int y, Command command) {
    time_command_under_a_hand(
        state, {script_step::moving(x, y), script_step::pressing(1), script_step::releasing()}, command);
}

}  // namespace vantor
