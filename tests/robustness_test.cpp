// Every sample turn, each of its files cut short at many points: start-up must end
// with a defined status and one of the program's own messages, never crash or hang.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// Each of these is cut in turn while the others stay whole, so a bad ending points to one file.
const char* const turn_files[] = {"colors.cfg", "planet.txt", "empire.txt", "report.txt"};

class Robustness : public vantor_test {};

// The console must begin with the two mouse lines. After them, status 0 allows nothing more, and
// status 1 allows one of three messages; the last is matched by its beginning, so text may follow
// it.
bool defined_ending(const run_result& r) {
    const std::string start = "looking for mouse\nmouse found\n";
    if (r.console.rfind(start, 0) != 0) return false;
    const std::string rest = r.console.substr(start.size());
    if (r.status == 0) return rest.empty();
    return r.status == 1 && (rest == "error reading colors.cfg" ||
                             rest == "Planet.txt not found\nyou need to create a total planet database list." ||
                             rest.rfind("Error in init on line 175\n", 0) == 0);
}

// Every length from 0 to 15, then 39 evenly spaced ones. For 400 bytes those are 10, 20 and so on
// to 390. Repeated lengths only repeat a run, and a file that is not empty is never left whole.
std::vector<std::size_t> cut_points(std::size_t size) {
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < 16 && i < size; ++i) cuts.push_back(i);
    for (std::size_t k = 1; k < 40; ++k) cuts.push_back(size * k / 40);
    return cuts;
}

TEST_F(Robustness, EverySampleCutShortStartsUpToADefinedEnd) {
    const fs::path examples = source_path("examples");
    if (!fs::exists(examples)) GTEST_SKIP() << "no sample turns";
    for (const auto& sample : fs::directory_iterator(examples)) {
        if (!sample.is_directory()) continue;
        for (const char* name : turn_files) {
            const fs::path original = sample.path() / name;
            if (!fs::exists(original)) continue;
            // A fresh copy for each file name, so that the last cut of one file is gone before the
            // next is tried.
            temp_dir turn;
            turn.copy_from(fs::relative(sample.path(), source_path("")).string());
            const std::string bytes = turn.read(name);
            for (std::size_t cut : cut_points(bytes.size())) {
                turn.write(name, bytes.substr(0, cut));
                const run_result r = run_headless(turn.path(), hand_script().close_welcome_box().click(20, 12).text(), 8);
                EXPECT_TRUE(defined_ending(r))
                    << original << " cut at " << cut << ": status " << r.status << ", console:\n"
                    << r.console;
            }
        }
    }
}

}  // namespace
}  // namespace vantor::test
