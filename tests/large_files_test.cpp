// Turn files of any size: the program's memory stays bounded whatever their size, a
// file over the size limit is one that cannot be read, and memory that runs out is a
// fatal stop with a line on stderr, never an abort.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/turn_file.h"
#include "support/hand_script.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

constexpr long peak_limit_kb = 64 * 1024;

struct measured_run {
    bool exited = false;  // false: ended by a signal
    int status = -1;
    long peak_kb = 0;  // the largest resident size
    std::string out, err;
};

// The program run from `dir` with `args`, its address space limited to `as_bytes`
// (0: no limit), measured by the kernel as it ends.
measured_run run_measured(const std::vector<std::string>& args, const std::string& dir, rlim_t as_bytes = 0) {
    temp_dir capture;
    const std::string out = capture.file("out"), err = capture.file("err");
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(120);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open("/dev/null", O_RDONLY);
        if (o < 0 || e < 0 || in < 0) ::_exit(121);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::dup2(in, 0);
        if (as_bytes) {
            const rlimit lim{as_bytes, as_bytes};
            ::setrlimit(RLIMIT_AS, &lim);
        }
        std::vector<char*> argv{const_cast<char*>(VANTOR_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(VANTOR_BINARY, argv.data());
        ::_exit(122);
    }
    measured_run r;
    int raw = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &raw, 0, &usage) != pid) return r;
    r.exited = WIFEXITED(raw);
    r.status = r.exited ? WEXITSTATUS(raw) : -1;
    r.peak_kb = usage.ru_maxrss;
    r.out = read_file(out);
    r.err = read_file(err);
    return r;
}

const char* const turn_files[] = {"colors.cfg", "planet.txt", "empire.txt", "report.txt"};

// Start-up, a repaint ("Reset"), "Read all reports" (and "Done" should it wait), "Exit".
std::string reading_script() {
    return hand_script()
        .close_welcome_box()
        .click(300, 13)  // "Reset"
        .click(80, 12)   // "General"
        .click(92, 56)   // "Read all reports"
        .click(610, 139) // "Done"
        .click(28, 13)   // "Exit"
        .text();
}

// Every way in: the window's program headless with a script, --render, every --export,
// --check-colors.
std::vector<std::vector<std::string>> entry_points(const temp_dir& work) {
    {
        std::ofstream(work.file("script")) << reading_script();
    }
    return {{"--headless", "--script", work.file("script")},
            {"--render", work.file("map.png")},
            {"--export", "fleets"},
            {"--export", "starbases"},
            {"--export", "planets"},
            {"--export", "empires"},
            {"--export", "reports"},
            {"--check-colors", "."}};
}

std::string shown(const std::vector<std::string>& args) {
    std::string s;
    for (const std::string& a : args) s += (s.empty() ? "" : " ") + a;
    return s;
}

// Every turn file the given size, all zeros (sparse: no room on the disk), which the
// readers go through to the end looking for what they want.
void make_sparse_turn(const temp_dir& turn, std::uintmax_t size) {
    for (const char* name : turn_files) {
        { std::ofstream create(turn.file(name), std::ios::binary); }
        fs::resize_file(turn.file(name), size);
    }
}

void expect_bounded_peaks(std::uintmax_t size) {
    temp_dir turn, work;
    make_sparse_turn(turn, size);
    for (const auto& args : entry_points(work)) {
        const measured_run r = run_measured(args, turn.path());
        EXPECT_TRUE(r.exited) << shown(args);
        EXPECT_TRUE(r.status == 0 || r.status == 1) << shown(args) << ": status " << r.status << "\n" << r.err;
        EXPECT_LT(r.peak_kb, peak_limit_kb) << shown(args);
        std::printf("%ju-byte files, %s: status %d, peak %ld KB\n", size, shown(args).c_str(), r.status, r.peak_kb);
    }
}

// Above the read buffer many times over, below the size limit: read to the end.
TEST(LargeFiles, FilesOfManyBuffersAreReadInBoundedMemory) {
    expect_bounded_peaks(24u << 20);
}

// By hand (each run reads every file to its end, a few seconds):
// VANTOR_LARGE_FILES=1 ctest -R FilesJustUnderTheLimit
TEST(LargeFiles, FilesJustUnderTheLimitAreReadInBoundedMemory) {
    if (!std::getenv("VANTOR_LARGE_FILES")) GTEST_SKIP() << "set VANTOR_LARGE_FILES to read 256 MB files";
    expect_bounded_peaks(turn_file_limit);
}

// 2 GB files: over the limit, each is said on stderr and taken as a file that cannot
// be read, so every entry point ends as without it.
TEST(LargeFiles, TwoGigabyteFilesAreRefusedInBoundedMemory) {
    temp_dir turn, work;
    make_sparse_turn(turn, 2ull << 30);
    for (const auto& args : entry_points(work)) {
        const measured_run r = run_measured(args, turn.path());
        EXPECT_TRUE(r.exited) << shown(args);
        EXPECT_LT(r.peak_kb, peak_limit_kb) << shown(args);
        EXPECT_NE(r.err.find(" is 2147483648 bytes, more than the 268435456 a turn file may have\n"),
                  std::string::npos)
            << shown(args) << ": " << r.err;
        std::printf("2 GB files, %s: status %d, peak %ld KB\n", shown(args).c_str(), r.status, r.peak_kb);
    }
}

// A 40 GB empire.txt: the program's own fatal stop for a listing it cannot read.
TEST(LargeFiles, AFortyGigabyteListingIsTheFatalStopOfAListingThatCannotBeRead) {
    temp_dir big, none, work;
    big.copy_from("examples/demo");
    none.copy_from("examples/demo");
    fs::resize_file(big.file("empire.txt"), 40ull << 30);
    fs::remove(none.file("empire.txt"));
    for (const auto& args : entry_points(work)) {
        if (args[1] == "planets" || args[1] == "reports" || args[0] == "--check-colors")
            continue;  // they read no empire.txt
        const measured_run r = run_measured(args, big.path());
        const measured_run missing = run_measured(args, none.path());
        EXPECT_TRUE(r.exited) << shown(args);
        EXPECT_EQ(r.status, missing.status) << shown(args);
        EXPECT_EQ(r.out, missing.out) << shown(args);
        EXPECT_NE(r.err.find("vantor: empire.txt is 42949672960 bytes, more than the 268435456 a turn file may "
                             "have\n"),
                  std::string::npos)
            << shown(args) << ": " << r.err;
    }
}

// Address-space limits from where each entry point can first be loaded (its
// libraries mapped) up to a few MB above: a run either does what it does without a
// limit, or an allocation fails and it ends with status 1 and says so (or, for
// --render, fails its PNG with status 2 and says so); never by a signal.
TEST(LargeFiles, MemoryRunningOutIsAFatalStopNeverAnAbort) {
    temp_dir turn, work;
    turn.copy_from("examples/demo");
    constexpr rlim_t fine = 8u << 10, coarse = 128u << 10;
    for (const auto& args : entry_points(work)) {
        const measured_run free = run_measured(args, turn.path());
        const auto loads = [&](rlim_t as) {
            const measured_run r = run_measured(args, turn.path(), as);
            return !r.exited || r.status != 127;  // 127: a library could not be mapped
        };
        rlim_t low = 1u << 20, high = 256u << 20;  // loads at high, not at low
        ASSERT_TRUE(loads(high)) << shown(args);
        while (high - low > fine) {
            const rlim_t mid = (low + high) / 2;
            (loads(mid) ? high : low) = mid;
        }
        bool ran_out = false;
        for (rlim_t as = high; as < high + (4u << 20); as += as < high + (256u << 10) ? fine : coarse) {
            const measured_run r = run_measured(args, turn.path(), as);
            ASSERT_TRUE(r.exited) << shown(args) << " under " << as << " bytes:\n" << r.err;
            if (r.status == 127) continue;  // a library could not be mapped: before the program
            const bool said = r.err.find("vantor: out of memory\n") != std::string::npos;
            // Or the program's own stop for memory it cannot have (a save buffer), said as a
            // headless run's stop is.
            const bool stopped = r.err.find("vantor: the program stopped with status 1") != std::string::npos;
            ASSERT_TRUE((r.status == free.status && r.out == free.out) || (r.status == 1 && said) ||
                        (r.status == 1 && stopped) ||
                        (r.status == 1 && r.err.find("vantor: cannot write") != std::string::npos))
                << shown(args) << " under " << as << " bytes: status " << r.status << "\n" << r.err;
            ran_out = ran_out || (r.status == 1 && said);
        }
        EXPECT_TRUE(ran_out) << shown(args) << ": no limit tried made an allocation fail";
    }
}

}  // namespace
}  // namespace vantor::test
