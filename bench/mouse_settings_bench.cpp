// The mouse settings dialog from "Mouse" to the closing click: opened and closed at
// once, and with the knob drawn at every one of the hundred heights on the way.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "ui/mouse_settings.h"

namespace vantor {
namespace {

// A hand that moves the pointer to each height in turn, one poll each, then presses.
std::unique_ptr<backend> hand_over(int first_y, int last_y) {
    script hand;
    const int step = first_y <= last_y ? 1 : -1;
    for (int y = first_y; y != last_y + step; y += step) hand.steps.push_back(script_step::moving(279, y));
    hand.steps.push_back(script_step::pressing(left_button));
    return std::make_unique<headless_backend>(std::move(hand), 1);
}

void run_dialog(benchmark::State& state, int first_y, int last_y) {
    reset_surface();
    for (auto _ : state) {
        install_backend(hand_over(first_y, last_y));
        mouse_pointer().reset();
        mouse_pointer().set_speed(50, 50, 50);
        set_mouse();
        benchmark::ClobberMemory();
    }
    install_backend(nullptr);
    if (mouse_pointer().speed_x() != 133 - last_y) state.SkipWithError("not the speed of the last height");
}

// The knob where it opens (speed 50 at y 83), then the click.
void BM_MouseDialogOpenClose(benchmark::State& state) { run_dialog(state, 83, 83); }
BENCHMARK(BM_MouseDialogOpenClose)->Unit(benchmark::kMicrosecond);

// From the bottom to the top: a hundred knob moves.
void BM_MouseDialogSweep(benchmark::State& state) { run_dialog(state, 132, 33); }
BENCHMARK(BM_MouseDialogSweep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
