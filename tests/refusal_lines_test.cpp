// A turn file that cannot be read is said once a run, with one form of its path,
// however many times the run opens it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// The lines of the program's own words about a file.
std::vector<std::string> lines_naming(const std::string& err, const std::string& file) {
    // rfind at position 0 tests the start of the line, so a line counts when it begins with
    // "vantor: " and holds the file's name somewhere; the rest of the error output is left out of
    // the count.
    std::vector<std::string> found;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("vantor: ", 0) == 0 && line.find(file) != std::string::npos) found.push_back(line);
    return found;
}

TEST(RefusalLines, EachFileThatCannotBeReadIsSaidOnceWithItsReason) {
    struct bad_file {
        const char* file;
        std::function<void(const std::string&)> make;  // given the file's path
        const char* reason;
    };
    // make changes the demo file in place, removing it first where something of another kind takes
    // its name. The symlink's target is relative to its own directory, so empire.txt points at
    // itself and opening it loops. No one writes to the FIFO, so a plain blocking open would hang
    // instead of failing. The planet file grows to (256 << 20) + 1 = 268435457 bytes, one over the
    // limit in its reason.
    const bad_file bad[] = {
        {"empire.txt", [](const std::string& p) { fs::remove(p); fs::create_directory(p); },
         "cannot read empire.txt: it is a directory, not a regular file"},
        {"empire.txt", [](const std::string& p) { fs::remove(p); ::mkfifo(p.c_str(), 0644); },
         "cannot read empire.txt: it is a FIFO, not a regular file"},
        {"empire.txt", [](const std::string& p) { fs::remove(p); fs::create_symlink("empire.txt", p); },
         "cannot read empire.txt: Too many levels of symbolic links"},
        {"empire.txt", [](const std::string& p) { fs::remove(p); }, "there is no empire.txt in the turn directory"},
        {"colors.cfg", [](const std::string& p) { fs::remove(p); fs::create_directory(p); },
         "cannot read colors.cfg: it is a directory, not a regular file"},
        {"report.txt", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "Combat at (1,1)\r - a line\r"; },
         "report.txt: lines end in CR only; VANTOR reads DOS/Unix line ends"},
        {"planet.txt", [](const std::string& p) { fs::resize_file(p, (256u << 20) + 1); },
         "is 268435457 bytes, more than the 268435456 a turn file may have"},
    };
    const struct {
        const char* args;
        const char* reads;  // the files the command reads
        bool says_missing;  // a missing file is its reason too
    } commands[] = {
        {"export fleets", "empire.txt", true},
        {"export starbases", "empire.txt", false},  // the starbase command's own words
        {"export empires", "empire.txt", true},
        {"export reports", "report.txt", true},
        {"export planets", "planet.txt", true},
        {"report . -o ../out.html --previous .", "empire.txt planet.txt report.txt", false},
        {"report . -o ../out.html", "empire.txt planet.txt report.txt", false},
        {"diff . .", "empire.txt planet.txt report.txt", false},
        {"render ../map.png", "empire.txt planet.txt", false},  // start-up's files
        {"check-colors .", "colors.cfg", false},
    };
    for (const bad_file& b : bad) {
        for (const auto& c : commands) {
            // A substring search of the list picks the commands that read the file: the empire.txt
            // directory meets seven of them, the missing empire.txt just the two that say so in
            // these words.
            if (std::string(c.reads).find(b.file) == std::string::npos) continue;
            if (std::string(b.reason).rfind("there is no", 0) == 0 && !c.says_missing) continue;
            temp_dir top;
            // The turn sits one level down, so ../out.html and ../map.png are written beside it
            // and not among its files.
            const std::string turn = top.file("turn");
            fs::copy(source_path("examples/demo"), turn);
            b.make(turn + "/" + b.file);
            const binary_run r = run_binary(c.args, turn);
            const std::vector<std::string> said = lines_naming(r.err, b.file);
            const std::string what = std::string(c.args) + " with " + b.reason;
            // ASSERT ends the test on a wrong count, which keeps said[0] below from reading an
            // empty list.
            ASSERT_EQ(said.size(), 1u) << what << "\n" << r.err;
            EXPECT_NE(said[0].find(b.reason), std::string::npos) << what << "\n" << r.err;
        }
    }
}

}  // namespace
}  // namespace vantor::test
