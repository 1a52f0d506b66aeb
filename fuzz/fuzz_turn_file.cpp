// Any bytes as a real file on disk, repeated (by the first byte's choice) to several
// times the read buffer: every read of the file gives what the same bytes held whole
// give, and the planet rows and the reports come out the same either way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/planet_db.h"
#include "data/reports.h"
#include "data/turn_file.h"
#include "fuzz_check.h"
#include "platform/console.h"
#include "turn/export.h"

namespace {

namespace fs = std::filesystem;

std::string work_dir;
std::ostringstream warnings;  // CR-only hints, not the target's business

void remove_work_dir() {
    std::error_code ec;
    fs::remove_all(work_dir, ec);
}

void set_up_once() {
    if (!work_dir.empty()) return;
    std::string pattern = (fs::temp_directory_path() / "vantor-fuzz-turn-file-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    work_dir = pattern;
    std::atexit(remove_work_dir);
    vantor::set_warning_stream(&warnings);
}

// Bit 0 of the shape: the rest as it is, or repeated to 1 to 4 buffers and a bit.
std::string file_text(std::uint8_t shape, const std::string& unit) {
    if (!(shape & 1) || unit.empty()) return unit;
    const std::size_t size = vantor::turn_file::buffer_size * (1 + (shape >> 1) % 4) + shape;
    std::string text;
    while (text.size() < size) text += unit;
    return text;
}

// One operation on a reader, told by two bytes, with what it gave.
std::string step(vantor::turn_file& f, std::uint8_t op, std::uint8_t arg) {
    char line[256];
    short v = 0;
    switch (op % 8) {
        case 0:
        case 1: return f.read_line(line, arg % 100) ? std::string(line) + "|" : "none";
        case 2: return std::to_string(f.get_char());
        case 3: f.step_back(); return "back";
        case 4: f.skip(int(arg) * (op >> 3)); return "skip";
        case 5:  // some land around the start of what the buffer keeps
            f.move_back(op & 0x80 ? int(vantor::turn_file::kept_behind) + int(arg) - 128 : int(arg) << (op >> 5));
            return "move";
        case 6: if (arg == 0) f.rewind(); return "rewind";
        default: return f.scan_int(v) ? std::to_string(v) : "no";
    }
}

std::string planets(vantor::turn_file& f) {
    std::ostringstream out;
    vantor::write_planet_export(out, f, vantor::output_format::csv);
    return out.str();
}

std::string reports(const vantor::turn_model& t) {
    std::ostringstream out;
    vantor::write_export(out, t, vantor::export_table::reports, vantor::output_format::csv);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    set_up_once();
    const std::string unit(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string text = file_text(data[0], unit);
    // Named as the reports' file, so the turn model reads it too.
    const std::string path = work_dir + "/report.txt";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
    }
    const fs::path caller_dir = fs::current_path();
    fs::current_path(work_dir);
    vantor::turn_file file;
    check(file.open("report.txt"));
    fs::current_path(caller_dir);

    vantor::turn_file whole;
    whole.open_bytes(text);
    // The operations come from the bytes themselves, a few thousand of them.
    for (std::size_t i = 0; i + 1 < size && i < 8000; i += 2)
        check(step(file, data[i], data[i + 1]) == step(whole, data[i], data[i + 1]));
    check(planets(file) == planets(whole));
    vantor::turn_bytes held;
    held.files[vantor::report_file] = text;
    check(reports(vantor::load_turn(work_dir, {vantor::report_file})) == reports(vantor::build_turn(held)));
    return 0;
}
