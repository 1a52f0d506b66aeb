// The turn report of the large sample turn (2,000 planets, 500 fleets, 2,501 reports):
// the map rendered to its PNG as `--render` does, and the HTML written from the model
// (its loading is BM_LoadLargeTurn). The whole `vantor report` process is timed by hand (HACKING.md).
#include <benchmark/benchmark.h>

#include <string>

#include "app/render.h"
#include "report/turn_report.h"
#include "sample_turn.h"
#include "turn/turn.h"

namespace vantor {
namespace {

void BM_RenderMapPngLarge(benchmark::State& state) {
    sample_turn_copy files{"planet.txt", "empire.txt", "report.txt", "colors.cfg"};
    std::string png, console;
    for (auto _ : state) {
        if (render_map_png(png, console) != 0) state.SkipWithError("the map was not drawn");
        benchmark::DoNotOptimize(png);
    }
}
BENCHMARK(BM_RenderMapPngLarge)->Unit(benchmark::kMillisecond);

void BM_ReportHtmlLarge(benchmark::State& state) {
    const turn_model turn = load_turn(sample_dir());
    const std::string png(9765, 'p');  // the size of the large map's PNG
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string html = turn_report_html({turn, png, "large"});
        bytes = html.size();
        benchmark::DoNotOptimize(html);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ReportHtmlLarge)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
