// The soak hand: the whole program under a seeded random hand, on the demo turn and
// on hostile turn files, with the player's invariants checked at every return to
// the main loop. VANTOR_SOAK_EVENTS=N runs the long soak over the three samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/soak.h"
#include "support/test_support.h"
#include "support/watchdog.h"
#include "ui/box.h"

namespace vantor::test {
namespace {

// A file of the sample may be stretched with a sparse tail of zeros to `size` bytes.
struct sparse_tail {
    const char* name = nullptr;
    std::uintmax_t size = 0;
};

soak_result soak_once(const std::string& sample, unsigned seed, int events, bool exit_at_end,
                      std::chrono::seconds bound, std::string& script, sparse_tail tail = {}) {
    temp_dir turn;
    turn.copy_from(sample);
    if (tail.name) std::filesystem::resize_file(turn.file(tail.name), tail.size);
    script = soak_script(seed, events, exit_at_end);
    watchdog guard(bound, sample + " seed " + std::to_string(seed) + "\n" + script.substr(0, 20000));
    return run_soak(turn.path(), script);
}

class soak_test : public vantor_test {};

TEST_F(soak_test, the_same_seed_gives_the_same_script_and_another_seed_another) {
    EXPECT_EQ(soak_script(7, 400, true), soak_script(7, 400, true));
    EXPECT_NE(soak_script(7, 400, true), soak_script(8, 400, true));
}

TEST_F(soak_test, exit_is_clicked_only_at_the_end_of_a_short_run) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const std::string s = soak_script(seed, 300, true);
        const std::string exit_click = "click 28 13\n";
        EXPECT_EQ(s.find(exit_click), s.size() - exit_click.size()) << "seed " << seed;
        // Nothing else lands on "Exit" (7,7)-(49,19) with a button down.
        const std::string body = soak_script(seed, 300, false);
        std::istringstream lines(body);
        std::string word;
        int x = 0, y = 0;
        while (lines >> word) {
            if (word != "click") { std::getline(lines, word); continue; }
            lines >> x >> y;
            EXPECT_FALSE(x >= 7 && x <= 49 && y >= 7 && y <= 19) << x << "," << y;
            std::getline(lines, word);
        }
    }
}

TEST_F(soak_test, the_hand_visits_the_menu_bar_the_top_edge_strip_and_both_buttons) {
    const std::string s = soak_script(3, 2000, false);
    EXPECT_NE(s.find("click 83 13 left"), std::string::npos);   // General
    EXPECT_NE(s.find("click 200 13 left"), std::string::npos);  // Fleet
    EXPECT_NE(s.find(" right\n"), std::string::npos);
    EXPECT_NE(s.find(" both\n"), std::string::npos);
    std::istringstream lines(s);
    std::string word;
    int x = 0, y = 0, in_strip = 0;
    while (lines >> word) {
        if (word == "move" && lines >> x >> y && y <= 5) ++in_strip;
        std::getline(lines, word);
    }
    EXPECT_GT(in_strip, 10);  // the top-edge strip (0,0)-(639,5)
    EXPECT_NE(s.find("hold "), std::string::npos);
}

TEST_F(soak_test, a_save_buffer_counts_while_held_and_not_after_put_back_or_release) {
    EXPECT_EQ(saved_areas_held(), 0);
    {
        saved_area a({10, 10, 20, 20});
        saved_area b({30, 30, 40, 40});
        EXPECT_EQ(saved_areas_held(), 2);
        a.put_back();
        EXPECT_EQ(saved_areas_held(), 1);
        a.put_back();
        b.release();
        EXPECT_EQ(saved_areas_held(), 0);
    }
    {
        saved_area c({0, 0, 639, 479});
        EXPECT_EQ(saved_areas_held(), 1);
    }
    EXPECT_EQ(saved_areas_held(), 0);
    fail_allocation(1);
    saved_area failed({0, 0, 5, 5});
    EXPECT_FALSE(failed.held());
    EXPECT_EQ(saved_areas_held(), 0);
}

// The watch itself: each invariant broken on purpose by a meddling hand is reported.
std::string all_findings(const soak_result& r) {
    std::string all;
    for (const auto& f : r.findings) all += f + "\n";
    return all;
}

TEST_F(soak_test, a_foreign_write_to_colors_cfg_is_reported) {
    temp_dir turn;
    turn.copy_from("tests/fixtures/minimal");
    const std::string script = hand_script().close_welcome_box().move(320, 300).hold(2000).text();
    std::size_t polls = 0;
    const soak_result r = run_soak(turn.path(), script, [&](const pointer_model&) {
        if (++polls == 1000) turn.write("colors.cfg", "not the colours");
    });
    EXPECT_NE(all_findings(r).find("colors.cfg rewritten with the pointer at (320,300)"),
              std::string::npos)
        << all_findings(r);
}

TEST_F(soak_test, a_menu_bar_left_spoilt_is_reported_but_a_prompt_text_is_not) {
    temp_dir turn;
    turn.copy_from("tests/fixtures/minimal");
    const std::string script = hand_script()
                                   .close_welcome_box()
                                   .move(320, 300)
                                   .click(83, 400)
                                   .click(100, 400)
                                   .click(300, 400)
                                   .text();
    std::size_t polls = 0;
    const soak_result r = run_soak(turn.path(), script, [&](const pointer_model&) {
        ++polls;
        if (polls == 300) put_pixel(500, 12, RED);       // inside the prompt field: allowed
        if (polls == 600) put_pixel(100, 22, YELLOW);    // on the bar's frame
    });
    const std::string all = all_findings(r);
    EXPECT_NE(all.find("the menu bar differs from start-up at (100,22)"), std::string::npos) << all;
    EXPECT_EQ(all.find("(500,12)"), std::string::npos) << all;
}

TEST_F(soak_test, a_pointer_left_hidden_in_the_main_loop_is_reported) {
    temp_dir turn;
    turn.copy_from("tests/fixtures/minimal");
    const std::string script = hand_script().close_welcome_box().move(320, 300).hold(64 * 300).text();
    std::size_t polls = 0;
    const soak_result r = run_soak(turn.path(), script, [&](const pointer_model&) {
        if (++polls == 1000) mouse_pointer().hide();
    });
    EXPECT_NE(all_findings(r).find("the pointer is hidden with no box open"), std::string::npos)
        << all_findings(r);
}

struct soak_case {
    const char* sample;
    unsigned seed;
    int events;
    sparse_tail tail = {};
};

class short_soak : public vantor_param_test<soak_case> {};

TEST_P(short_soak, every_return_to_the_main_loop_keeps_the_players_invariants) {
    const soak_case c = GetParam();
    std::string script;
    const soak_result r = soak_once(c.sample, c.seed, c.events, true, std::chrono::seconds(60), script, c.tail);
    EXPECT_TRUE(r.findings.empty()) << describe_failure(c.seed, script, r);
    EXPECT_GT(r.main_loop_entries, 1u) << describe_failure(c.seed, script, r);
    EXPECT_TRUE(r.status == 0 || r.status == 1) << describe_failure(c.seed, script, r);
    std::printf("%s seed %u: %zu polls, %zu returns to the main loop, %zu saves, %s %d\n",
                c.sample, c.seed, r.polls, r.main_loop_entries, r.saves,
                r.program_ended ? "ended by the program, status" : "script ran out, status", r.status);
}

INSTANTIATE_TEST_SUITE_P(
    fixed_seeds, short_soak,
    ::testing::Values(soak_case{"examples/demo", 1, 1500}, soak_case{"examples/demo", 2, 1500},
                      soak_case{"examples/demo", 3, 1500}, soak_case{"examples/demo-box", 4, 1500},
                      soak_case{"tests/fixtures/soak-hostile", 5, 1500},
                      soak_case{"tests/fixtures/soak-hostile", 6, 1500},
                      soak_case{"tests/fixtures/soak-only-cr", 7, 600},
                      // Large sparse files: a planet.txt read through many buffers at
                      // every repaint, a report.txt over the size limit.
                      soak_case{"tests/fixtures/soak-hostile", 8, 1500, {"planet.txt", 40u << 20}},
                      soak_case{"tests/fixtures/soak-hostile", 9, 1500, {"report.txt", 2ull << 30}},
                      // An empty "List your planets" holds the pointer in its button row
                      // with no box held, for long: no finding.
                      soak_case{"tests/fixtures/soak-hostile", 5007, 5000}));

// By hand: VANTOR_SOAK_EVENTS=1000000 [VANTOR_SOAK_SEED=first] [VANTOR_SOAK_SAMPLES=a,b]
// ctest -R long_soak (samples are directories of the repository)
TEST_F(soak_test, long_soak) {
    const char* wanted = std::getenv("VANTOR_SOAK_EVENTS");
    if (!wanted) GTEST_SKIP() << "set VANTOR_SOAK_EVENTS to run the long soak";
    const long total = std::atol(wanted);
    const char* first = std::getenv("VANTOR_SOAK_SEED");
    unsigned seed = first ? static_cast<unsigned>(std::atol(first)) : 1000;
    std::vector<std::string> samples{"examples/demo", "examples/demo-box", "examples/large"};
    if (const char* listed = std::getenv("VANTOR_SOAK_SAMPLES")) {  // comma-separated
        samples.clear();
        std::istringstream names(listed);
        for (std::string name; std::getline(names, name, ',');) samples.push_back(name);
    }
    constexpr int run_events = 5000;  // each run ends with "Exit", a fresh start after it
    long done = 0;
    std::size_t polls = 0, entries = 0, failures = 0;
    const auto start = std::chrono::steady_clock::now();
    while (done < total && failures < 5) {
        const std::string& sample = samples[seed % samples.size()];
        std::string script;
        const soak_result r =
            soak_once(sample, seed, run_events, true, std::chrono::seconds(600), script);
        if (!r.findings.empty()) {
            ++failures;
            ADD_FAILURE() << sample << ": " << describe_failure(seed, script, r);
        }
        done += run_events;
        polls += r.polls;
        entries += r.main_loop_entries;
        ++seed;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("long soak: %ld events, seeds up to %u, %zu polls, %zu returns to the main loop, "
                "%.1f s\n",
                done, seed - 1, polls, entries, seconds);
}


// Hostile turns: files cut short, a huge report.txt, files taken away while the program
// runs. Each run must end as the program itself ends (Exit, or its fatal stop with its
// own message or silently), never crash, hang or break an invariant.

bool own_ending(const soak_result& r) {
    const std::string start = "looking for mouse\nmouse found\n";
    if (r.console.rfind(start, 0) != 0) return false;
    const std::string rest = r.console.substr(start.size());
    if (r.status == 0) return rest.empty();
    // A silent stop leaves its line on stderr only.
    return r.status == 1 &&
           (rest.empty() || rest == "error reading colors.cfg" ||
            rest == "Planet.txt not found\nyou need to create a total planet database list." ||
            rest.rfind("Error in ", 0) == 0);
}

const char* const turn_file_names[] = {"colors.cfg", "planet.txt", "empire.txt", "report.txt"};

// As the start-up sweep cuts: the first 16 bytes one by one, then every 40th of the file.
std::vector<std::size_t> cut_points(std::size_t size) {
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < 16 && i < size; ++i) cuts.push_back(i);
    for (std::size_t k = 1; k < 40; ++k) cuts.push_back(size * k / 40);
    return cuts;
}

// One soak of a sample with one file cut at `at`; empty when it ended as it should.
std::string soak_cut(const std::string& sample, const char* name, std::size_t at, unsigned seed,
                     int events, soak_result& r) {
    temp_dir turn;
    turn.copy_from(sample);
    const std::string bytes = turn.read(name);
    turn.write(name, bytes.substr(0, std::min(at, bytes.size())));
    const std::string script = soak_script(seed, events, true);
    const std::string what = sample + "/" + name + " cut at " + std::to_string(at);
    {
        watchdog guard(std::chrono::seconds(120), what + ", seed " + std::to_string(seed) + "\n" +
                                                      script.substr(0, 20000));
        r = run_soak(turn.path(), script);
    }
    if (r.findings.empty() && own_ending(r)) return {};
    return what + ": console:\n" + r.console + "\n" + describe_failure(seed, script, r);
}

struct cut_case {
    const char* sample;
    const char* name;
    std::size_t at;
    unsigned seed = 11;
    int events = 500;
};

class cut_soak : public vantor_param_test<cut_case> {};

TEST_P(cut_soak, a_turn_file_cut_short_survives_a_soak) {
    const cut_case c = GetParam();
    soak_result r;
    const std::string failure = soak_cut(c.sample, c.name, c.at, c.seed, c.events, r);
    EXPECT_TRUE(failure.empty()) << failure;
}

INSTANTIATE_TEST_SUITE_P(
    a_few_cuts, cut_soak,
    ::testing::Values(cut_case{"examples/demo", "empire.txt", 3000},
                      cut_case{"examples/demo", "empire.txt", 7000},
                      cut_case{"examples/demo-box", "empire.txt", 5000},
                      cut_case{"examples/demo", "planet.txt", 5000},
                      cut_case{"examples/demo", "report.txt", 1200},
                      cut_case{"examples/demo", "colors.cfg", 150},
                      // The 18-cell map of a planet.txt with no sizing lines, under fleets in
                      // sectors beyond it: their marks once spoilt the menu bar.
                      cut_case{"examples/large", "planet.txt", 6, 2501, 300}));

// By hand: VANTOR_SOAK_CUTS=events ctest -R every_cut_through_the_soak
TEST_F(soak_test, every_cut_through_the_soak) {
    const char* wanted = std::getenv("VANTOR_SOAK_CUTS");
    if (!wanted) GTEST_SKIP() << "set VANTOR_SOAK_CUTS to an event count to run the cut sweep";
    const int events = std::atoi(wanted);
    const char* const samples[] = {"examples/demo", "examples/demo-box", "examples/large"};
    std::size_t cuts = 0, polls = 0, fatal = 0, failures = 0;
    unsigned seed = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (const char* sample : samples) {
        for (const char* name : turn_file_names) {
            const std::string bytes = read_file(source_path(std::string(sample) + "/" + name));
            for (std::size_t at : cut_points(bytes.size())) {
                soak_result r;
                const std::string failure = soak_cut(sample, name, at, seed++, events, r);
                ++cuts;
                polls += r.polls;
                if (r.status != 0) ++fatal;
                if (!failure.empty() && ++failures <= 10) ADD_FAILURE() << failure;
            }
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("cut sweep: %zu cuts x %d events, %zu polls, %zu fatal stops, %zu failures, %.1f s\n",
                cuts, events, polls, fatal, failures, seconds);
}

// A 50 MB report.txt: start-up, "Show all reports", "Read all reports" one page then
// "Done", and "Exit" end normally; the reader goes through the file once per scan.
TEST_F(soak_test, a_fifty_megabyte_report_file_is_read_in_bounded_time) {
    temp_dir turn;
    turn.copy_from("examples/demo");
    const std::string one = turn.read("report.txt");
    std::string huge;
    huge.reserve(50u << 20);
    while (huge.size() < (50u << 20)) huge += one;
    turn.write("report.txt", huge);
    huge.clear();
    const std::string script = hand_script()
                                   .close_welcome_box()
                                   .click(80, 12)
                                   .click(92, 42)   // "Show all reports"
                                   .click(80, 12)
                                   .click(92, 56)   // "Read all reports"
                                   .click(610, 139) // "Done"
                                   .click(28, 13)   // "Exit"
                                   .text();
    const auto start = std::chrono::steady_clock::now();
    bool reader_opened = false;
    soak_result r;
    {
        watchdog guard(std::chrono::seconds(60), "50 MB report.txt");
        r = run_soak(turn.path(), script, [&](const pointer_model& p) {
            // The reader's box holds the pointer in its "Next"/"Done" row (534,133)-(635,145).
            if (p.min_x() == 534 && p.min_y() == 133 && p.max_x() == 635 && p.max_y() == 145)
                reader_opened = true;
        });
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(reader_opened) << "\"Read all reports\" did not open its box";
    EXPECT_TRUE(r.program_ended) << "Exit was not reached";
    EXPECT_EQ(r.status, 0) << r.console;
    EXPECT_TRUE(r.findings.empty()) << describe_failure(0, script, r);
    EXPECT_GE(r.main_loop_entries, 3u);
    EXPECT_LT(seconds, 10.0);
    std::printf("50 MB report.txt: %.2f s, %zu polls\n", seconds, r.polls);
}

// The turn directory taken away under the running program, at its first return to the
// main loop after a while: every command after it works or ends with the program's
// own fatal stop, never a crash or a hang. Tests run as root, so the directory's mode
// 000 stops nothing; removing the files is the real test.
struct removal_case {
    const char* removed;  // a file name, or "all"
    unsigned seed;
};

class removal_soak : public vantor_param_test<removal_case> {};

TEST_P(removal_soak, files_removed_between_commands_end_in_a_defined_way) {
    namespace fs = std::filesystem;
    const removal_case c = GetParam();
    temp_dir turn;
    turn.copy_from("examples/demo");
    const std::string script = soak_script(c.seed, 1500, true);
    const bool all = std::string(c.removed) == "all";
    std::size_t polls = 0;
    bool removed = false;
    auto take_away = [&](const pointer_model& p) {
        ++polls;
        const bool main_loop = p.visible() && saved_areas_held() == 0 && p.min_x() == 0 &&
                               p.max_x() == screen_width - 1 && p.min_y() == 0 &&
                               p.max_y() == screen_height - 1;
        if (removed || polls < 2000 || !main_loop) return;
        removed = true;
        std::error_code ec;
        for (const char* name : turn_file_names)
            if (all || std::string(name) == c.removed) fs::remove(fs::path(turn.path()) / name, ec);
        if (all) fs::permissions(turn.path(), fs::perms::none, ec);
    };
    soak_result r;
    {
        watchdog guard(std::chrono::seconds(120), std::string(c.removed) + " removed, seed " +
                                                       std::to_string(c.seed) + "\n" + script);
        r = run_soak(turn.path(), script, take_away);
    }
    std::error_code ec;
    fs::permissions(turn.path(), fs::perms::owner_all, ec);
    EXPECT_TRUE(removed);
    // The watch reads colors.cfg itself: its going away is our doing, not the program's.
    std::vector<std::string> findings;
    for (const auto& f : r.findings)
        if (f.find("colors.cfg") == std::string::npos || !(all || std::string(c.removed) == "colors.cfg"))
            findings.push_back(f);
    r.findings = findings;
    EXPECT_TRUE(r.findings.empty()) << describe_failure(c.seed, script, r);
    EXPECT_TRUE(own_ending(r)) << "status " << r.status << ", console:\n" << r.console;
    std::printf("%s removed, seed %u: status %d, %zu polls, %zu returns to the main loop\n",
                c.removed, c.seed, r.status, r.polls, r.main_loop_entries);
}

INSTANTIATE_TEST_SUITE_P(
    taken_away, removal_soak,
    ::testing::Values(removal_case{"empire.txt", 21}, removal_case{"empire.txt", 22},
                      removal_case{"planet.txt", 23}, removal_case{"planet.txt", 24},
                      removal_case{"report.txt", 25}, removal_case{"report.txt", 26},
                      removal_case{"colors.cfg", 27}, removal_case{"colors.cfg", 28},
                      removal_case{"all", 29}, removal_case{"all", 30}, removal_case{"all", 31}));

}  // namespace
}  // namespace vantor::test
