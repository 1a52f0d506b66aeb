// vantor diff on the two large sample turns (2,000 planets, 500 and 499 fleets, 64 and
// 66 starbases, 2,501 and 2,500 reports each): the diff of the two models alone, and
// the whole work of the command: both folders read and modelled, then compared. The
// counter model_bytes is the heap the larger model holds (its strings and tables).
#include <benchmark/benchmark.h>

#include <string>

#include "sample_turn.h"
#include "turn/diff.h"

namespace vantor {
namespace {

std::size_t heap_of(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }

std::size_t model_bytes(const turn_model& t) {
    std::size_t n = sizeof t + t.planets.capacity() * sizeof(planet_row) + t.fleets.capacity() * sizeof(node) +
                    t.starbases.capacity() * sizeof(starbase) + t.reports.capacity() * sizeof(report) +
                    t.empires.lines.capacity() * sizeof(empire_line);
    for (const planet_row& p : t.planets) n += heap_of(p.name) + heap_of(p.rest);
    // The reports view report.txt's bytes, which they hold once between them.
    if (!t.reports.empty()) n += t.files[report_file].size;
    for (const report& r : t.reports) n += r.lines.capacity() * sizeof(std::string_view);
    for (const std::string& line : t.profile) n += sizeof line + heap_of(line);
    for (const empire_line& e : t.empires.lines) n += heap_of(e.text);
    return n;
}

void BM_DiffLargeModels(benchmark::State& state) {
    const turn_model a = load_turn(sample_dir("examples/large"));
    const turn_model b = load_turn(sample_dir("examples/large-next"));
    std::size_t changes = 0;
    for (auto _ : state) {
        changes = diff_turns(a, b).changes.size();
        benchmark::DoNotOptimize(changes);
    }
    state.counters["model_bytes"] = double(model_bytes(b));
    if (changes == 0) state.SkipWithError("the two large samples differ");
}
BENCHMARK(BM_DiffLargeModels)->Unit(benchmark::kMillisecond);

void BM_LoadAndDiffLargeTurns(benchmark::State& state) {
    const std::string a = sample_dir("examples/large"), b = sample_dir("examples/large-next");
    std::size_t changes = 0;
    for (auto _ : state) {
        changes = diff_turns(load_turn_to_compare(a), load_turn_to_compare(b)).changes.size();
        benchmark::DoNotOptimize(changes);
    }
    if (changes == 0) state.SkipWithError("the two large samples differ");
}
BENCHMARK(BM_LoadAndDiffLargeTurns)->Unit(benchmark::kMillisecond);

void BM_LoadLargeTurn(benchmark::State& state) {
    const std::string a = sample_dir("examples/large");
    for (auto _ : state) {
        const turn_model t = load_turn(a);
        benchmark::DoNotOptimize(t.planets.data());
    }
}
BENCHMARK(BM_LoadLargeTurn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
