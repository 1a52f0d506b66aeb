// The drawing operations beside a plain clear of the frame, the memory-bound limit.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "platform/surface.h"

namespace vantor {
namespace {

void BM_FrameClear(benchmark::State& state) {
    static frame f;
    for (auto _ : state) {
        std::memset(&f, 0, sizeof f);
        // Makes the compiler treat the frame as read, so the memset can't be dropped as a dead
        // store.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameClear);

void BM_FullScreenBar(benchmark::State& state) {
    reset_surface();
    set_viewport(0, 0, 639, 479, false);
    set_fill_style(SOLID_FILL, LIGHTGRAY);
    for (auto _ : state) {
        // Both corners are included, so each pass paints 640 by 480, or 307,200, pixels.
        bar(0, 0, 639, 479);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullScreenBar);

void BM_FullScreenHatchBar(benchmark::State& state) {
    reset_surface();
    set_fill_style(HATCH_FILL, LIGHTBLUE);
    for (auto _ : state) {
        bar(0, 0, 639, 479);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullScreenHatchBar);

void BM_FullScreenFloodFill(benchmark::State& state) {
    reset_surface();
    int c = 1;
    for (auto _ : state) {
        set_fill_style(SOLID_FILL, c);
        flood_fill(320, 240, 15);  // no border anywhere: the whole frame
        // Runs 1 to 14 and wraps (13 gives 14, 14 gives 1), so the fill never takes the border
        // colour 15, which would stop the next pass at its seed point.
        c = c % 14 + 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullScreenFloodFill);

void BM_TextLine80(benchmark::State& state) {
    reset_surface();
    set_color(YELLOW);
    // Built before the loop, so its allocation is not timed.
    const std::string text(80, 'W');
    for (auto _ : state) {
        out_text_xy(0, 200, text);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextLine80);

void BM_SaveRestoreTopBand(benchmark::State& state) {
    reset_surface();
    // Sized from the same corners that get_image uses below; the two must change together or the
    // copy won't match its buffer.
    image_buffer saved = allocate_image(image_size(0, 0, 639, 150));
    for (auto _ : state) {
        get_image(0, 0, 639, 150, *saved);
        put_image(0, 0, *saved);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SaveRestoreTopBand);

}  // namespace
}  // namespace vantor
