// Two turns from the bytes: the input's parts, split at each "\n~~\n", are the old
// turn's empire.txt, planet.txt and report.txt, then the new turn's (a part not given
// is a missing file). Whatever the bytes, both models are built, their diff ends, a
// turn compared with itself has no changes, every output is written, and the change
// layer stays inside the frame.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/change_layer.h"
#include "fuzz_check.h"
#include "fuzz_turns.h"
#include "turn/diff.h"
#include "turn/export.h"

namespace {

void write_everything(const vantor::turn_diff& d, const vantor::turn_model& t) {
    std::ostringstream out;
    vantor::write_diff_text(out, d);
    std::vector<vantor::record> records;
    for (const vantor::change& c : d.changes) records.push_back(vantor::change_record(c));
    vantor::write_records(out, vantor::output_format::csv, vantor::change_header(), records);
    vantor::write_records(out, vantor::output_format::json, vantor::change_header(), records);
    for (int table = 0; table < 5; ++table)
        vantor::write_export(out, t, vantor::export_table(table), vantor::output_format::json);
    static vantor::frame map;
    vantor::draw_change_layer(map, t.colors, d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = parts_of(std::string(reinterpret_cast<const char*>(data), size));
    const vantor::turn_model old_turn = turn_of(parts, 0), new_turn = turn_of(parts, 3);
    check(vantor::diff_turns(old_turn, old_turn).changes.empty());
    check(vantor::diff_turns(new_turn, new_turn).changes.empty());
    const vantor::turn_diff d = vantor::diff_turns(old_turn, new_turn);
    for (const vantor::change& c : d.changes) check(int(c.kind) >= 0 && int(c.kind) < vantor::change_kind_count);
    write_everything(d, new_turn);
    return 0;
}
