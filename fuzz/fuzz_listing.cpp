// The empire-listing section finder on any bytes: both ways of telling the style,
// every section's title or banner, the other-empires note and the rule lines. Each
// search must end, and a file read to its end stays there.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/listing.h"
#include "data/turn_file.h"
#include "fuzz_check.h"

namespace {

using vantor::turn_file;

void find_every_section(const std::string& bytes, bool by_rule_line) {
    for (int s = 0; s < vantor::listing_section_count; ++s) {
        turn_file f;
        f.open_bytes(bytes);
        vantor::listing_style style = vantor::listing_style::dash;
        const bool styled = by_rule_line ? vantor::read_style_by_rule_line(f, style)
                                         : vantor::read_style_by_heading_line(f, style);
        if (!styled) {
            check(f.at_end());
            continue;
        }
        if (!vantor::find_section(f, vantor::listing_section(s), style)) check(f.at_end());
        while (vantor::skip_to_rule_line(f)) {
        }
        check(f.at_end());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    find_every_section(bytes, true);
    find_every_section(bytes, false);
    turn_file f;
    f.open_bytes(bytes);
    if (!vantor::find_line_beginning(f, vantor::other_empires_note, sizeof vantor::other_empires_note - 1))
        check(f.at_end());
    return 0;
}
