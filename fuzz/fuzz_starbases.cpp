// empire.txt through the STARBASES walk: whatever the bytes, it ends, gives only
// records whose text is a line of at most 80 characters, never reads on after the
// section is closed, and writes its CSV.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "data/starbases.h"
#include "data/turn_file.h"
#include "fuzz_check.h"
#include "turn/export.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    vantor::turn_file f;
    f.open_bytes(bytes);
    vantor::starbase_section section{f};
    const bool opened = vantor::open_starbase_section(section);
    if (opened) check(section.found && (section.ruled || section.holding));
    if (!opened) check(f.at_end() && section.closed);
    vantor::starbase sb;
    std::size_t records = 0;
    while (vantor::next_starbase(section, sb)) {
        check(++records <= size);
        const std::size_t n = std::strlen(sb.text);
        check(n <= 80);
        check(sb.text[0] != 'M' && sb.text[0] != '-' && static_cast<unsigned char>(sb.text[0]) != 0xC4);
        if (!sb.has_destination) check(sb.xend == 0 && sb.yend == 0);
    }
    check(section.closed);
    check(!vantor::next_starbase(section, sb));  // closed stays closed

    vantor::turn_bytes b;
    b.files[vantor::empire_file] = bytes;
    std::ostringstream csv;
    vantor::write_export(csv, vantor::build_turn(b), vantor::export_table::starbases, vantor::output_format::csv);
    return 0;
}
