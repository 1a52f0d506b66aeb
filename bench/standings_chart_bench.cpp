// The page's Game view of 100 kept turns, in the program: the kept records read back
// into years, and the report's standings section (charts and tables) drawn from them.
// Each of the 100 turns is the history's newest, a year apart.
#include <benchmark/benchmark.h>

#include <string>

#include "report/standings_chart.h"
#include "sample_turn.h"
#include "turn/history.h"
#include "turn/standings_records.h"

namespace vantor {
namespace {

std::string hundred_turns_records() {
    const std::vector<std::string> turns = history_turns(sample_dir("examples/history"));
    const std::vector<standing_year> newest = standings_of_turn(load_turn_figures(turns.back()));
    std::string records;
    for (short i = 0; i < 100; ++i) {
        std::vector<standing_year> years = newest;
        for (standing_year& y : years) y.year = short(y.year - newest.front().year + 2500 + i);
        records += standings_records(years);
    }
    return records;
}

void BM_StandingsFromRecords100(benchmark::State& state) {
    const std::string records = hundred_turns_records();
    long turns = 0;
    for (auto _ : state) benchmark::DoNotOptimize(years_of_records(records, turns));
    state.counters["bytes"] = double(records.size());
}
BENCHMARK(BM_StandingsFromRecords100)->Unit(benchmark::kMillisecond);

void BM_StandingsSectionHtml100(benchmark::State& state) {
    long turns = 0;
    const std::vector<standing_year> years = years_of_records(hundred_turns_records(), turns);
    const turn_model colours = load_turn(sample_dir("examples/history/2692"), {colors_file});
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string html = standings_section_html(years, colours.colors);
        bytes = html.size();
        benchmark::DoNotOptimize(html);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_StandingsSectionHtml100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
