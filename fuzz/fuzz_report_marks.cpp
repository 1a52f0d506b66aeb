// report.txt through the marks pass: whatever the bytes, it ends, each reference
// consumes input, and once ended it stays ended.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/reports.h"
#include "data/turn_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantor::turn_file f;
    f.open_bytes(std::string(reinterpret_cast<const char*>(data), size));
    vantor::report_marks marks{f};
    vantor::report_reference ref;
    std::size_t count = 0;
    while (vantor::next_marked_sector(marks, ref)) {
        check(++count <= size);  // every reference takes at least its '(' or ':'
        if (!ref.has_numbers) check(ref.x == 0 && ref.y == 0);
        ref = {};
    }
    check(marks.ended);
    check(!vantor::next_marked_sector(marks, ref));
    return 0;
}
