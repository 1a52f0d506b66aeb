// The turn report of the large sample turn (2,000 planets, 500 fleets, 2,501 reports):
// the map rendered to its PNG as `vantor report` does, and the HTML written from the model
// (its loading is BM_LoadLargeTurn). The whole `vantor report` process is timed by hand (HACKING.md).
#include <benchmark/benchmark.h>

#include <string>

#include "app/render.h"
#include "report/turn_report.h"
#include "sample_turn.h"
#include "turn/diff.h"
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

// The map's PNG as the command embeds it.
std::string large_map_png() {
    sample_turn_copy files{"planet.txt", "empire.txt", "report.txt", "colors.cfg"};
    std::string png, console;
    render_map_png(png, console);
    return png;
}

// The page made and handed on in pieces, as the command writes it to its file: the pieces
// are counted, not kept. With argument 1 the changes since large-next's older turn, large,
// are in it too (`vantor report examples/large-next --previous examples/large`).
void BM_WriteTurnReportLarge(benchmark::State& state) {
    const bool with_changes = state.range(0) == 1;
    const turn_model turn = load_turn(sample_dir(with_changes ? "examples/large-next" : "examples/large"));
    const turn_diff changes = with_changes ? diff_turns(load_turn(sample_dir()), turn) : turn_diff{};
    const std::string png = large_map_png();
    if (png.empty()) state.SkipWithError("the map was not drawn");
    report_source source{turn, png, "large"};
    if (with_changes) {
        source.changes = &changes;
        source.previous_title = "large";
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        write_turn_report(source, [&bytes](std::string_view piece) {
            bytes += piece.size();
            benchmark::DoNotOptimize(piece.data());
            return true;
        });
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WriteTurnReportLarge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
