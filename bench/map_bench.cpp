// The galaxy map repaint of a large turn (45-cell tier, 2,000 planets) and the
// sector picker's scan over it, beside BM_FrameClear.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/colors.h"
#include "platform/headless/headless_backend.h"
#include "platform/surface.h"
#include "shell/redraw.h"
#include "shell/sector.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

constexpr int planet_count = 2000;

std::string planet_row(int i) {
    static const char* const owners[] = {"#7", "N", "?", "#12", "#3", "?", "N", "#25"};
    char row[96];
    std::snprintf(row, sizeof row, "%2d,%2d  %-22s%-7s%4d 3120     12    3     40      ?  3120\r\n",
                  i % 45 + 1, i / 45 % 45 + 1, ("Planet " + std::to_string(i)).c_str(), owners[i % 8],
                  30 + i % 120);
    return row;
}

// An index of every planet (the sizing count), then the list by coordinates,
// with a page break every 50 rows as the game prints them.
std::string large_planet_file() {
    const std::string heading =
        "Coord                               Max  Year               Curr Stored  Year\r\n"
        " X,Y   Planet Name           Owner  Prod Seen    ARs  GBs   Prod Points  Scout\r\n";
    const auto rows = [&] {
        std::string text;
        for (int i = 0; i < planet_count; ++i) {
            if (i && i % 50 == 0) text += "More planets on the next page\r\n   BENCH GALAXY\r\n" + heading;
            text += planet_row(i);
        }
        return text;
    };
    return "   BENCH GALAXY\r\n" + heading + rows() + std::string(78, '=') + "\r\n Planets known: 2000\r\n" +
           heading + "(sorted by X, then by Y)\r\n" + rows() + "(End of database)\r\n";
}

// A turn directory holding the large planet.txt, current while it lives, and a
// hand that never runs out of polls.
class large_turn {
public:
    large_turn() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        std::ofstream(dir_ / "planet.txt", std::ios::binary) << large_planet_file();
        fs::current_path(dir_);
        script hand;
        hand.steps.push_back(script_step::holding(INT_MAX));
        install_backend(std::make_unique<headless_backend>(std::move(hand)));
        reset_surface();
    }
    ~large_turn() {
        std::error_code ec;
        fs::current_path(previous_, ec);
        fs::remove_all(dir_, ec);
    }

private:
    fs::path previous_, dir_;
};

void fill_colors(color_pairs& colors) {
    for (int p = 0; p < stored_pair_count; ++p) {
        colors[p][0] = static_cast<short>(p % 15 + 1);
        colors[p][1] = static_cast<short>((p + 7) % 15 + 1);
    }
}

void BM_MapRepaintLarge(benchmark::State& state) {
    large_turn turn;
    color_pairs colors{};
    fill_colors(colors);
    for (auto _ : state) {
        redraw_screen(colors);
        benchmark::ClobberMemory();
    }
    if (colors[46][0] != 45) state.SkipWithError("not the 45-cell tier");
}
BENCHMARK(BM_MapRepaintLarge)->Unit(benchmark::kMicrosecond);

// The picker's scan over the repainted large map, clicked in the middle: "Info on
// a planet" (two pixel reads at every grid point, frames removed and drawn) and
// "Review a fleet" (four reads per grid point, no fleet on the map).
void BM_PickerScanLarge(benchmark::State& state) {
    large_turn turn;
    color_pairs colors{};
    fill_colors(colors);
    redraw_screen(colors);
    const sector_pick& pick = sector_picks[state.range(0)];
    for (auto _ : state) {
        pick_result r = scan_grid(colors, pick, 320, 240);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PickerScanLarge)->Arg(planet_info_pick)->Arg(fleet_review_pick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
