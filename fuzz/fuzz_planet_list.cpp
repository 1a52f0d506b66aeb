// empire.txt through the planet list's walk: whatever the bytes, it ends, every page
// holds at most 24 rows of at most 80 characters with no line feed and no rule line,
// "Next" always moves on until the file ends, and a page never begins at a title.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/listing.h"
#include "data/planet_list.h"
#include "data/turn_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantor::turn_file f;
    f.open_bytes(std::string(reinterpret_cast<const char*>(data), size));
    vantor::planet_list list{f};
    const bool opened = vantor::open_planet_list(list);
    if (opened) check(list.current[0] == 'P' && !list.ended);
    else check(list.ended && f.at_end());

    vantor::planet_page page;
    std::size_t pages = 0;
    for (;;) {
        check(++pages <= size + 2);  // every page but the last reads at least one line
        vantor::read_planet_page(list, page);
        check(page.count >= 0 && page.count <= vantor::page_rows);
        for (int r = 0; r < page.count; ++r) {
            const char* row = page.row[r];
            check(std::strlen(row) <= 80);
            check(std::strchr(row, '\n') == nullptr);
            check(!vantor::is_rule_line(row));
        }
        if (list.ended) break;
        vantor::drop_page_break(list);
        if (vantor::at_next_section(list)) break;
    }
    return 0;
}
