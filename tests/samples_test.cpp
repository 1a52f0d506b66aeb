// The sample turns in examples/ hold what examples/README.md promises, as the
// program's own readers and its command line find it. Sections no reader reads yet
// get a format lint only.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/colors.h"
#include "data/fleet.h"
#include "data/turn_file.h"
#include "platform/surface.h"
#include "support/png_read.h"
#include "map/redraw.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

struct sample {
    const char* dir;
    short map_size;    // cells a side
    int planet_cells;  // cells that hold at least one planet
    int fleets;
};

const sample samples[] = {
    {"examples/demo", 27, 60, 24},       // sizing count 59; 60 planets, no two in a cell
    {"examples/demo-box", 27, 60, 24},   // demo's planet.txt
    {"examples/large", 45, 1940, 500},   // sizing count 1999; 2,000 planets, 60 cells with two
    {"examples/large-next", 45, 1940, 499},  // a year later: one planet more, one less, three fleets gone, two new
};

const char* const turn_files[] = {"empire.txt", "report.txt", "planet.txt", "colors.cfg"};

// The geometry the repaint stores when it runs in the sample's directory.
void repaint_in(const std::string& dir, color_pairs& colors) {
    in_directory here(source_path(dir));
    reset_surface();
    const run_result r = run_scripted("hold 1000000\n", [&] { redraw_screen(colors); });
    ASSERT_EQ(r.status, 0) << dir << ": " << r.console;
}

// The map as `vantor --render` leaves it.
void render(const std::string& dir, frame& screen) {
    temp_dir out;
    const binary_run r = run_binary("--dir '" + source_path(dir) + "' --render map.png", out.path());
    ASSERT_EQ(r.status, 0) << dir << ": " << r.err;
    ASSERT_TRUE(read_png(out.file("map.png"), screen)) << dir;
}

int dot_color(int x, int y) { return x % 10 == 0 || y % 10 == 0 ? LIGHTGREEN : GREEN; }

fleet_load load_fleets(const std::string& dir, fleet_table& fleet) {
    turn_file file;
    file.open_bytes(read_file(source_path(dir + "/empire.txt")));
    return read_fleets(file, fleet);
}

TEST(Samples, MapTier) {
    for (const sample& s : samples) {
        color_pairs colors{};
        repaint_in(s.dir, colors);
        EXPECT_EQ(colors[46][0], s.map_size) << s.dir;
    }
}

// After the repaint a planet cell's centre is black and an empty cell's is its
// dot; no symbol reaches a neighbour's centre in the 27- and 45-cell tiers.
TEST(Samples, RenderedMapShowsEveryPlanetCell) {
    for (const sample& s : samples) {
        color_pairs colors{};
        repaint_in(s.dir, colors);
        frame screen{};
        render(s.dir, screen);
        int planet_cells = 0, wrong = 0;
        for (short x = 1; x <= s.map_size; ++x)
            for (short y = 1; y <= s.map_size; ++y) {
                const int c = at(screen, grid_x(colors, x), grid_y(colors, y));
                if (c == BLACK)
                    ++planet_cells;
                else if (c != dot_color(x, y) && ++wrong <= 5)
                    ADD_FAILURE() << s.dir << ": cell (" << x << ", " << y << ") centre is " << c;
            }
        EXPECT_EQ(planet_cells, s.planet_cells) << s.dir;
    }
}

const std::set<int> all_missions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

TEST(Samples, FleetTableUsesEveryMissionInsideTheMap) {
    for (const sample& s : samples) {
        fleet_table fleet;
        const fleet_load loaded = load_fleets(s.dir, fleet);
        EXPECT_EQ(loaded.loaded, s.fleets) << s.dir;
        EXPECT_EQ(loaded.dropped, 0) << s.dir;
        std::set<int> missions;
        for (int i = 0; i < loaded.loaded; ++i) {
            const node& n = fleet[i];
            missions.insert(n.mission);
            for (auto [x, y] : {std::pair{n.xloc, n.yloc}, std::pair{n.xend, n.yend}})
                EXPECT_TRUE(x >= 1 && x <= s.map_size && y >= 1 && y <= s.map_size)
                    << s.dir << ": fleet " << n.number << " at or bound for (" << x << ", " << y << ")";
        }
        EXPECT_EQ(missions, all_missions) << s.dir;
    }
}

// demo-box loads to the same table (FleetCsv.ExportOfTheSampleListings).
TEST(Samples, DemoFleetsShareCellsLieInSectorsAndSystemsAndTakeNoneToThreeYears) {
    fleet_table fleet;
    const fleet_load loaded = load_fleets("examples/demo", fleet);
    std::set<std::pair<short, short>> cells;
    std::set<short> places, times;
    for (int i = 0; i < loaded.loaded; ++i) {
        cells.insert({fleet[i].xloc, fleet[i].yloc});
        places.insert(fleet[i].loc);
        times.insert(fleet[i].time);
    }
    EXPECT_LT(static_cast<int>(cells.size()), loaded.loaded);  // several fleets to a cell
    EXPECT_EQ(places, (std::set<short>{0, 1}));                // in a sector, at a system
    EXPECT_EQ(times, (std::set<short>{0, 1, 2, 3}));           // 0: None
}

TEST(Samples, DemoBoxSharesDemosPlanetReportAndColorFiles) {
    for (const char* name : {"planet.txt", "report.txt", "colors.cfg"}) {
        const std::string demo = read_file(source_path(std::string("examples/demo/") + name));
        ASSERT_FALSE(demo.empty()) << name;
        EXPECT_TRUE(read_file(source_path(std::string("examples/demo-box/") + name)) == demo) << name;
    }
}

// The first line (counted from 1) that does not end in CR LF or is longer than 78
// characters, 0 when there is none.
int first_bad_line(const std::string& bytes) {
    int line = 1;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) return line;
        const std::string text = bytes.substr(start, end - start);
        if (text.size() > 78 || text.find_first_of("\r\n") != std::string::npos) return line;
        start = end + 2;
        ++line;
    }
    return 0;
}

TEST(Samples, EveryFileHasCrLfLinesOfAtMost78Characters) {
    for (const sample& s : samples)
        for (const char* name : turn_files) {
            const std::string bytes = read_file(source_path(std::string(s.dir) + "/" + name));
            ASSERT_FALSE(bytes.empty()) << s.dir << "/" << name;
            EXPECT_EQ(first_bad_line(bytes), 0) << s.dir << "/" << name;
        }
}

// Read and written again by the program, colors.cfg comes back byte for byte:
// 45 lines of two numbers, none of them 0.
TEST(Samples, ColorsCfgIsTheFileTheProgramWrites) {
    for (const sample& s : samples) {
        const std::string bytes = read_file(source_path(std::string(s.dir) + "/colors.cfg"));
        turn_file file;
        file.open_bytes(bytes);
        color_pairs colors{};
        read_colors(file, colors, 0, stored_pair_count - 1);
        EXPECT_TRUE(colors_file_text(colors) == bytes) << s.dir;
    }
}


// The README's picture is the demo's map as `vantor --render` draws it today.
TEST(Samples, ReadmePictureIsTheDemoMap) {
    auto rendered = std::make_unique<frame>();
    auto pictured = std::make_unique<frame>();
    render("examples/demo", *rendered);
    ASSERT_TRUE(read_png(source_path("docs/map.png"), *pictured));
    EXPECT_EQ(std::memcmp(rendered->pixel, pictured->pixel, sizeof rendered->pixel), 0)
        << "docs/map.png is not the demo's map: vantor --dir examples/demo --render docs/map.png";
}

}  // namespace
}  // namespace vantor::test
