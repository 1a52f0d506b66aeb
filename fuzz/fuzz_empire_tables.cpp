// empire.txt through the profile and other-empires readers: whatever the bytes, both
// end, every kept line holds at most 80 characters and no line feed, no kept line is a
// rule line (but the profile's first), and the empire numbers count up from 1.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "data/empire_tables.h"
#include "data/listing.h"
#include "data/turn_file.h"
#include "fuzz_check.h"
#include "turn/export.h"

namespace {

void check_line(const std::string& line) {
    check(line.size() <= 80);
    check(line.find('\n') == std::string::npos);
    check(line.find('\0') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    vantor::turn_file f;
    f.open_bytes(bytes);
    const auto profile = vantor::read_profile(f);
    check(profile.size() <= size);
    for (std::size_t n = 0; n < profile.size(); ++n) {
        check_line(profile[n]);
        if (n > 0) check(!vantor::is_rule_line(profile[n].c_str()));
    }

    f.open_bytes(bytes);
    const vantor::other_empires_table table = vantor::read_other_empires(f);
    check(table.found || (table.header.empty() && table.lines.empty()));
    check(table.header.size() <= 4);
    if (!table.lines.empty()) check(table.header.size() == 4);
    int number = 0;
    for (const vantor::empire_line& e : table.lines) {
        check(e.number == ++number);
        check_line(e.text);
        check(!vantor::is_rule_line(e.text.c_str()));
        check(e.parenthesized == (e.text.size() > 24 && e.text[24] == '('));
        check(e.status == (e.text.size() > 72 ? e.text[72] : ' '));
        const int c = vantor::status_color(e.status);
        check(c == 0 || c == 1 || c == 4 || c == 15);
    }

    vantor::turn_bytes b;
    b.files[vantor::empire_file] = bytes;
    std::ostringstream csv;
    vantor::write_export(csv, vantor::build_turn(b), vantor::export_table::empires, vantor::output_format::csv);
    check(csv.str().rfind("number,status,parenthesized,text\n", 0) == 0);
    return 0;
}
