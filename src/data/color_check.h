#pragma once
// Which entries of the colour table a colour-blind player cannot tell apart.
//
// A colour as a dichromat sees it: the Machado, Oliveira and Fernandes (2009)
// matrix for protanopia, deuteranopia or tritanopia at severity 1.0, applied to
// linear RGB and clipped to [0, 1], then taken to CIELAB (sRGB primaries, D65).
// Two colours look alike when their CIEDE2000 difference is below
// look_alike_below. tools/make_color_sets.py makes the shipped sets by the same rule.
#include <string>
#include <vector>

#include "data/colors.h"

namespace vantor {

enum class vision { normal, protanopia, deuteranopia, tritanopia };
constexpr vision dichromat_visions[] = {vision::protanopia, vision::deuteranopia, vision::tritanopia};
const char* vision_name(vision v);

constexpr double look_alike_below = 10.0;

struct lab_color {
    double L, a, b;
};

// An sRGB colour (0xRRGGBB) as seen under v.
lab_color seen_as(unsigned rgb, vision v);
double ciede2000(const lab_color& first, const lab_color& second);
// The WCAG 2 contrast of an sRGB colour, as seen under v, against black (1 to 21).
double contrast_on_black(unsigned rgb, vision v);
// Two palette colours a dichromat tells apart: look_alike_below or more under each
// of the three visions.
bool told_apart(int first, int second);
// The palette colour a table value draws with (the value's low four bits).
int drawn_color(short value);
// "light red" and so on, for a palette index 0-15.
const char* color_name(int index);

// Two entries that must be told apart but look alike under one vision.
struct look_alike {
    vision seen_by;
    std::string first, second;  // what each entry is for, with its colours
    double difference;          // CIEDE2000; for two markers, that of the edges that differ most
    bool same = false;          // the very same palette colours: alike under every vision
};

// The entries that must be told apart are the 25 empires' markers (as a whole: the
// two markers look alike when both edges do), the missions' entries and the
// production bands', each among its own kind. Two empires with the very same marker
// come first (once, `same`), then, vision by vision, the entries that differ but look
// alike: empires, missions, bands, then entry.
std::vector<look_alike> look_alike_entries(const color_pairs& colors);

// Missions' entries, or bands, that draw with one palette colour, one record a colour
// and kind, in the order of their first entry. The 16 colours hold no more than six
// that a dichromat tells apart on the black map, so a table that passes shares colours
// among its 14 mission entries and its 13 bands. (The two guard missions, and the two
// scout missions, share one entry: they are one entry here.)
struct shared_color {
    int color;
    std::vector<std::string> entries;  // what each entry is for
};
std::vector<shared_color> shared_colors(const color_pairs& colors);

}  // namespace vantor
