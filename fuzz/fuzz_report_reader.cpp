// report.txt through the two-stream reader, every block shown, and its CSV: whatever
// the bytes, it ends, finds at most a report per byte, and no shown line is longer
// than the reader's buffer.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "data/reports.h"
#include "data/turn_file.h"
#include "fuzz_check.h"
#include "turn/export.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    vantor::turn_file leading, trailing;
    leading.open_bytes(bytes);
    trailing.open_bytes(bytes);
    const auto reports = vantor::all_reports(leading, trailing);
    check(reports.size() <= size);
    for (const auto& r : reports) {
        check(!r.lines.empty());
        for (const auto& line : r.lines) check(line.size() < std::size_t(vantor::report_line_size));
    }

    // Skipping every block instead must end too.
    leading.open_bytes(bytes);
    trailing.open_bytes(bytes);
    vantor::report_reader reader{leading, trailing};
    if (vantor::start_reading(reader)) {
        vantor::report_reference ref;
        std::size_t blocks = 0;
        while (vantor::find_report(reader, ref)) {
            check(++blocks <= size);
            if (!vantor::skip_report(reader) || !vantor::catch_up(reader)) break;
        }
    }

    vantor::turn_bytes b;
    b.files[vantor::report_file] = bytes;
    std::ostringstream csv;
    vantor::write_export(csv, vantor::build_turn(b), vantor::export_table::reports, vantor::output_format::csv);
    return 0;
}
