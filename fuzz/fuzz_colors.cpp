// colors.cfg through read_colors in its three uses, then the saved text read back.
// The file's bytes are read from memory: load_colors opens colors.cfg and then does exactly this.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/colors.h"
#include "data/turn_file.h"
#include "fuzz_check.h"

namespace {

constexpr short sentinel = -7777;

void fill(vantor::color_pairs& c, short v) {
    for (auto& pair : c) pair[0] = pair[1] = v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const int uses[][2] = {{0, 44}, {0, 24}, {25, 44}};
    vantor::color_pairs full;
    for (const auto& use : uses) {
        vantor::color_pairs c;
        fill(c, sentinel);
        vantor::turn_file f;
        f.open_bytes(bytes);
        vantor::read_colors(f, c, use[0], use[1]);
        for (int p = 0; p < vantor::color_pair_count; ++p)
            for (int e = 0; e < 2; ++e) {
                const bool loaded = p >= use[0] && p <= use[1];
                if (loaded) check(c[p][e] != 0);  // a 0 is stored as 1
                else check(c[p][e] == sentinel);   // nothing else is touched
            }
        if (use[0] == 0 && use[1] == 44)
            for (int p = 0; p < vantor::color_pair_count; ++p) full[p][0] = c[p][0], full[p][1] = c[p][1];
    }
    // The pairs 25-44 of a Reset are those of a full load of the same file.
    {
        vantor::color_pairs c;
        fill(c, sentinel);
        vantor::turn_file f;
        f.open_bytes(bytes);
        vantor::read_colors(f, c, 25, 44);
        for (int p = 25; p < 45; ++p) check(c[p][0] == full[p][0] && c[p][1] == full[p][1]);
    }
    // What a save writes: 45 lines, and it loads back the same pairs.
    const std::string text = vantor::colors_file_text(full);
    int line_ends = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) line_ends += text[i] == '\r' && text[i + 1] == '\n';
    check(line_ends == 45 && text.size() >= 2 && text.substr(text.size() - 2) == "\r\n");
    vantor::color_pairs back;
    fill(back, sentinel);
    vantor::turn_file f;
    f.open_bytes(text);
    vantor::read_colors(f, back, 0, 44);
    for (int p = 0; p < 45; ++p) check(back[p][0] == full[p][0] && back[p][1] == full[p][1]);
    return 0;
}
