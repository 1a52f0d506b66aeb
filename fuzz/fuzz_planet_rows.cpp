// planet.txt through the planet-row pieces, walked as a row reader walks it: row
// start, page break, name block, owner code, the empire number, maximum production,
// the rest of the line. Whatever the bytes, every pass takes at least one byte, so
// the walk ends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/planet_db.h"
#include "data/turn_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantor::turn_file f;
    f.open_bytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!vantor::skip_to_row_list(f)) {
        check(f.at_end());
        return 0;
    }
    vantor::row_start row;
    std::size_t passes = 0;
    while (!f.at_end()) {
        check(++passes <= size);
        vantor::read_row_start(f, row);
        if (vantor::is_page_break(row)) vantor::skip_page_break(f, row);
        if (!vantor::skip_name_block(f)) break;
        const int owner = vantor::read_owner_code(f);
        if (owner == vantor::end_of_file) break;
        short empire = 0;
        if (owner == '#') f.scan_int(empire);
        const vantor::max_production p = vantor::read_max_production(f);
        check(p.mark == 0 || p.mark == vantor::end_of_file || (p.mark >= 0 && p.mark <= 255));
        char rest[vantor::line_size];
        f.read_line(rest, vantor::line_size);
    }
    return 0;
}
