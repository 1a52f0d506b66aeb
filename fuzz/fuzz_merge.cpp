// Two planet.txt files from the bytes, split at the first "\n~~\n": MINE's and an ally's.
// Whatever the bytes, the merge ends, every row the program's reader finds in either
// file has exactly one line in the ledger (besides a line for each cut row the reader
// never reached), and the ledger is written and reads back, a row for each row merged.
// The bytes read as a ledger themselves end too.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "data/turn_file.h"
#include "fuzz_check.h"
#include "fuzz_turns.h"
#include "turn/merge.h"

namespace {

std::size_t rows_in(const std::string& bytes) {
    vantor::turn_file file;
    file.open_bytes(bytes);
    return vantor::read_painted_rows(file).size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = parts_of(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<vantor::merge_source> sources = {{"mine", parts[0]}, {"ally", parts.size() > 1 ? parts[1] : ""}};
    const vantor::merge_result m = vantor::merge_planet_files(sources, 4);
    std::size_t unread_cuts = 0;
    for (const vantor::merge_entry& e : m.ledger) unread_cuts += e.status == "cut" && e.row.owner == 0;
    check(m.ledger.size() == rows_in(sources[0].bytes) + rows_in(sources[1].bytes) + unread_cuts);
    std::ostringstream ledger;
    vantor::write_merge_ledger(ledger, m, sources, {4, 5});
    std::vector<std::string> problems;
    const std::vector<vantor::merged_row> back = vantor::read_merged_rows(ledger.str(), problems);
    std::size_t merged = 0;
    for (const vantor::merge_entry& e : m.ledger) merged += e.status == "merged";
    // Short only where a field held a line end, and then it says so.
    check(back.size() == merged || !problems.empty());
    vantor::read_merged_rows(std::string(reinterpret_cast<const char*>(data), size), problems);
    return 0;
}
