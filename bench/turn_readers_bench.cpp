// The readers one file at a time over the large sample (a 450 KB report.txt of 2,501
// reports, a 337 KB planet.txt of 2,000 rows, a 171 KB empire.txt): what load_turn does
// for each, and the head-only read that says which turn a folder holds. The counter
// bytes_per_second is the file's size over the time of one read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/planet_db.h"
#include "data/reports.h"
#include "data/turn_file.h"
#include "sample_turn.h"
#include "turn/turn.h"

namespace vantor {
namespace {

std::string large_file(const char* name) { return sample_dir("examples/large") + "/" + name; }

void count_bytes(benchmark::State& state, const std::string& path) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(std::filesystem::file_size(path)));
}

// Both streams of the reports reader, the second over the first's bytes.
void BM_ReadLargeReports(benchmark::State& state) {
    const std::string path = large_file("report.txt");
    std::size_t reports = 0;
    for (auto _ : state) {
        turn_file leading(path), trailing;
        trailing.open_again(leading, path);
        reports = all_reports(leading, trailing).size();
        benchmark::DoNotOptimize(reports);
    }
    count_bytes(state, path);
    if (reports == 0) state.SkipWithError("the large sample has reports");
}
BENCHMARK(BM_ReadLargeReports)->Unit(benchmark::kMillisecond);

void BM_ReadLargePlanetRows(benchmark::State& state) {
    const std::string path = large_file("planet.txt");
    std::size_t rows = 0;
    for (auto _ : state) {
        turn_file file(path);
        rows = read_painted_rows(file).size();
        benchmark::DoNotOptimize(rows);
    }
    count_bytes(state, path);
    if (rows == 0) state.SkipWithError("the large sample has planets");
}
BENCHMARK(BM_ReadLargePlanetRows)->Unit(benchmark::kMillisecond);

// Every whole line of the listing, as the section finders read it.
void BM_ReadLargeListingLines(benchmark::State& state) {
    const std::string path = large_file("empire.txt");
    int lines = 0;
    for (auto _ : state) {
        turn_file file(path);
        char line[line_size];
        for (lines = 0; file.read_line(line, line_size);) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    count_bytes(state, path);
}
BENCHMARK(BM_ReadLargeListingLines)->Unit(benchmark::kMicrosecond);

// The identity from the head lines of three files: diff and report ask it of every turn.
void BM_ReadLargeTurnIdentity(benchmark::State& state) {
    const std::string folder = sample_dir("examples/large");
    for (auto _ : state) {
        const turn_identity id = read_turn_identity(folder);
        benchmark::DoNotOptimize(id.year);
    }
}
BENCHMARK(BM_ReadLargeTurnIdentity)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
