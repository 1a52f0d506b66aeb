// planet.txt through the planet info search: the first two bytes are the picked cell
// (as signed values), the rest is the file. Whatever the bytes, the search ends; a
// row it finds has the picked coordinates and a row text that the box can show: at
// most 73 characters, no line feed, a 73rd character never before '9'.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/turn_file.h"
#include "planet/planet_info.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const short mx = static_cast<std::int8_t>(data[0]), my = static_cast<std::int8_t>(data[1]);
    vantor::turn_file f;
    f.open_bytes(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    vantor::planet_info_row row{-7, -7, "untouched"};
    if (!vantor::find_planet_row(f, mx, my, row)) {
        check(f.at_end());
        check(row.x == -7 && row.y == -7 && std::strcmp(row.text, "untouched") == 0);
        return 0;
    }
    check(row.x == mx && row.y == my);
    const void* end = std::memchr(row.text, '\0', sizeof row.text);
    check(end != nullptr);  // terminated inside its buffer
    const std::size_t n = static_cast<const char*>(end) - row.text;
    check(std::strchr(row.text, '\n') == nullptr);
    if (n == std::size_t(vantor::row_text_size) - 1) check(static_cast<unsigned char>(row.text[n - 1]) >= '9');

    // Cutting again changes nothing.
    char again[vantor::row_text_size];
    std::memcpy(again, row.text, sizeof again);
    vantor::cut_row_text(again);
    check(std::strcmp(again, row.text) == 0);
    return 0;
}
