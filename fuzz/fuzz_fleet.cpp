// empire.txt through read_fleets: whatever the bytes, the loader ends, stays
// inside the table and leaves it in the shape every reader relies on. The bytes are read
// from memory: load_array opens empire.txt and then does exactly this.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "data/fleet.h"
#include "data/turn_file.h"
#include "fuzz_check.h"
#include "turn/export.h"

namespace {

vantor::fleet_table fleet;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::memset(fleet, 0x5A, sizeof fleet);  // the loader must set every field
    vantor::turn_file f;
    f.open_bytes(std::string(reinterpret_cast<const char*>(data), size));
    const vantor::fleet_load r = vantor::read_fleets(f, fleet);
    check(r.loaded >= 0 && r.loaded <= vantor::max_fleets && r.dropped >= 0);
    check(r.dropped == 0 || r.loaded == vantor::max_fleets);
    const vantor::node zero{};
    for (int i = 0; i < vantor::max_fleets; ++i) {
        const vantor::node& n = fleet[i];
        if (i >= r.loaded) {
            check(std::memcmp(&n, &zero, sizeof n) == 0);
            continue;
        }
        check(n.loc == 0 || n.loc == 1);
        check(n.mission >= 0 && n.mission <= 15);
        check(n.range == 0);
        if (n.mission == 0) check(n.xend == n.xloc && n.yend == n.yloc);
        if (n.mission != 4) check(n.starbase == 0);
        if (n.mission != 13) check(n.j_fleet == 0);
    }
    vantor::turn_bytes b;
    b.files[vantor::empire_file] = std::string(reinterpret_cast<const char*>(data), size);
    std::ostringstream csv;
    vantor::write_export(csv, vantor::build_turn(b), vantor::export_table::fleets, vantor::output_format::csv);
    return 0;
}
