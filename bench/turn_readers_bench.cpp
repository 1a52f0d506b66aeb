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

// One read of the large sample's file `name` a time; `read` tells how many records it met.
template <typename Read>
void read_large_file(benchmark::State& state, const char* name, Read read) {
    const std::string path = sample_dir("examples/large") + "/" + name;
    std::size_t records = 0;
    for (auto _ : state) {
        records = read(path);
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(std::filesystem::file_size(path)));
    if (records == 0) state.SkipWithError("the large sample's file holds records");
}

// Both streams of the reports reader, the second over the first's bytes.
void BM_ReadLargeReports(benchmark::State& state) {
    read_large_file(state, "report.txt", [](const std::string& path) {
        turn_file leading(path), trailing;
        trailing.open_again(leading, path);
        return all_reports(leading, trailing).size();
    });
}
BENCHMARK(BM_ReadLargeReports)->Unit(benchmark::kMillisecond);

void BM_ReadLargePlanetRows(benchmark::State& state) {
    read_large_file(state, "planet.txt", [](const std::string& path) {
        turn_file file(path);
        return read_painted_rows(file).size();
    });
}
BENCHMARK(BM_ReadLargePlanetRows)->Unit(benchmark::kMillisecond);

// Every whole line of the listing, as the section finders read it.
void BM_ReadLargeListingLines(benchmark::State& state) {
    read_large_file(state, "empire.txt", [](const std::string& path) {
        turn_file file(path);
        char line[line_size];
        std::size_t lines = 0;
        while (file.read_line(line, line_size)) ++lines;
        return lines;
    });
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
