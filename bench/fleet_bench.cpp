// load_array on a listing of 500 fleets (the whole table), generated here: from the file
// (find, open, read, parse) and from memory (the parse alone); load_colors beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/colors.h"
#include "data/fleet.h"
#include "data/turn_file.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

// A dash-style empire.txt with n fleets, the missions taking their turn.
std::string listing(int n) {
    // Indexed by i % 8 below, so fleet 1 takes the second entry and fleet 8 wraps to the first.
    const char* missions[] = {
        "No standing orders;  Travel Time: None",
        "Move to System (5,6);  Travel Time: 3",
        "Guard Starbase 5 now in System (12,34);  Travel Time: None",
        "Join 7th Fleet now in Sector (3,9);  Travel Time: 2",
        "Scout Sector (23,24);  Travel Time: 8",
        "Scout System (25,26);  Travel Time: 9",
        "Colonize world in System (27,28);  Travel Time: 10",
        "SALVAGE Fleet at System (31,32);  Travel Time: 12",
    };
    const std::string rule = std::string(60, '-') + "\r\n";
    std::string t = "* EMPIRE PROFILE *\r\n" + rule + "Empire: Zorgons   Number: 7\r\n" + rule + "\r\n* FLEETS *\r\n" + rule;
    for (int i = 1; i <= n; ++i) {
        // Remainder and quotient by 64 give each fleet its own cell: fleet 64 stands at (0,1), and
        // fleet 500, being even, at "Sector (52,7)" with BB=3, ET=2 and the fifth mission.
        t += std::to_string(i) + "th Fleet  " + (i % 2 ? "Solar System at (" : "Sector (") + std::to_string(i % 64) + "," +
             std::to_string(i / 64) + ")  Speed: 3  Max Speed: 6  ROE: " + std::to_string(i % 10) + "\r\n" +
             "  Contents:  BB=" + std::to_string(i % 7) + "  CA=2  DD=3  SC=1  ET=" + std::to_string(i % 3) + "\r\n  " +
             missions[i % 8] + "\r\n" + rule;
    }
    // Another section follows, so the fleets end at a heading and not at the end of the file.
    return t + "\r\n* STARBASES *\r\n" + rule + "1st Starbase  Solar System at (12,34)\r\n" + rule;
}

// A temporary turn directory holding empire.txt and colors.cfg, entered while it lives.
class turn_dir {
public:
    turn_dir() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
        // mkdtemp writes the real name over the six X's in place, so pattern must be a writable
        // string and is copied to path_ only afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        // The unnamed stream is closed at the end of this statement; the named one below closes
        // when the constructor returns, before a benchmark reads it.
        std::ofstream(path_ / "empire.txt", std::ios::binary) << listing(max_fleets);
        std::ofstream colors(path_ / "colors.cfg", std::ios::binary);
        // One line for each index from 0 to 44, both values within 0 to 15 and never equal: the
        // last line is "12 3".
        for (int p = 0; p < 45; ++p) colors << p % 16 << ' ' << (p + 7) % 16 << "\r\n";
        fs::current_path(path_);
    }
    ~turn_dir() {
        // Step out first, so that the process is not left standing in a deleted directory.
        fs::current_path(previous_);
        std::error_code ec;
        // With an error code a failed removal does not throw out of the destructor.
        fs::remove_all(path_, ec);
    }

private:
    fs::path previous_, path_;
};

void BM_LoadArray500Fleets(benchmark::State& state) {
    turn_dir dir;
    // Static, so the table is shared when the library calls this function again with another
    // iteration count.
    static fleet_table fleet;
    for (auto _ : state) {
        load_array(fleet);
        benchmark::DoNotOptimize(fleet[499].mission);
        benchmark::ClobberMemory();
    }
    // Slots count from 0 and fleet numbers from 1, so a full table ends with number 500 in slot
    // 499.
    if (fleet[499].number != 500) state.SkipWithError("the listing did not load 500 fleets");
    state.SetItemsProcessed(state.iterations() * max_fleets);
}
BENCHMARK(BM_LoadArray500Fleets)->Unit(benchmark::kMicrosecond);

void BM_ReadFleets500FromMemory(benchmark::State& state) {
    const std::string text = listing(max_fleets);
    static fleet_table fleet;
    for (auto _ : state) {
        // A new turn_file each pass starts the parse at the top of the text, which is built once
        // outside the timing.
        turn_file f;
        f.open_bytes(text);
        benchmark::DoNotOptimize(read_fleets(f, fleet));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
    state.SetItemsProcessed(state.iterations() * max_fleets);
}
BENCHMARK(BM_ReadFleets500FromMemory)->Unit(benchmark::kMicrosecond);

void BM_LoadColors(benchmark::State& state) {
    // Must stand before the loop: load_colors is given no path and relies on the current
    // directory.
    turn_dir dir;
    color_pairs colors{};
    for (auto _ : state) {
        load_colors(colors, 0, 44);
        benchmark::DoNotOptimize(colors[44][1]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadColors)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
