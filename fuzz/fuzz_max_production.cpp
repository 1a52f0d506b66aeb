// Any bytes as planet.txt for the marking pass: its walk of the rows ends, every
// row it gives has an empire number and a production field the pass can act on,
// and drawing each row for both buttons and both switch positions writes nothing
// outside the frame (the sanitizers watch the rest).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/colors.h"
#include "data/turn_file.h"
#include "planet/max_production.h"
#include "platform/surface.h"

namespace {

// Empire colours of every kind the table can hold, and each of the four map sizes.
void fill_colors(vantor::color_pairs& colors, std::size_t size) {
    for (int p = 0; p < vantor::stored_pair_count; ++p) {
        colors[p][0] = static_cast<short>(p * 7 - 40);
        colors[p][1] = static_cast<short>(p % 16);
    }
    static constexpr vantor::map_geometry sizes[] = {
        {30, 22, 18, 25, 30}, {20, 16, 27, 25, 0}, {18, 12, 36, -5, 15}, {14, 10, 45, 0, -2}};
    vantor::store_geometry(colors, sizes[size % 4]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantor::turn_file file;
    file.open_bytes(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<vantor::production_row> rows = vantor::read_production_rows(file);
    if (rows.size() > size) std::abort();  // every row takes bytes of its own
    vantor::color_pairs colors{};
    fill_colors(colors, size);
    for (const vantor::production_row& row : rows) {
        if (row.production.mark == vantor::end_of_file) std::abort();
        for (int button = 0; button <= 1; ++button)
            for (int switch_on = 0; switch_on <= 1; ++switch_on)
                vantor::mark_planet(row, 9, 30 + 10 * (row.x & 7), button, colors, "a", switch_on);
    }
    return 0;
}
