// Any bytes as planet.txt: the repaint ends, stores one of the four map sizes
// and writes nothing outside the frame (the sanitizers watch the rest).
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/colors.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/program_end.h"
#include "map/redraw.h"

namespace {

namespace fs = std::filesystem;

std::string work_dir;

void remove_work_dir() {
    std::error_code ec;
    fs::remove_all(work_dir, ec);
}

// One directory and one backend for the whole run. The repaint polls the mouse
// once (mouse_off), so a single long hold never runs out. The current directory
// changes only around each repaint: libFuzzer reads relative corpus paths.
void set_up_once() {
    if (!work_dir.empty()) return;
    std::string pattern = (fs::temp_directory_path() / "vantor-fuzz-redraw-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    work_dir = pattern;
    std::atexit(remove_work_dir);
    vantor::script hand;
    hand.steps.push_back(vantor::script_step::holding(INT_MAX));
    vantor::install_backend(std::make_unique<vantor::headless_backend>(std::move(hand)));
}

// Empire colours of every kind the table can hold: 0, negative, above 15.
void fill_colors(vantor::color_pairs& colors) {
    for (int p = 0; p < vantor::stored_pair_count; ++p) {
        colors[p][0] = static_cast<short>(p * 7 - 40);
        colors[p][1] = static_cast<short>(p % 16);
    }
}

bool known_map_size(short n) { return n == 18 || n == 27 || n == 36 || n == 45; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    set_up_once();
    const fs::path caller_dir = fs::current_path();
    fs::current_path(work_dir);
    {
        std::ofstream out("planet.txt", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    vantor::color_pairs colors{};
    fill_colors(colors);
    try {
        vantor::redraw_screen(colors);
    } catch (const vantor::program_end&) {
        std::abort();  // the file is there: nothing may end the program
    }
    fs::current_path(caller_dir);
    if (!known_map_size(colors[46][0])) std::abort();
    return 0;
}
