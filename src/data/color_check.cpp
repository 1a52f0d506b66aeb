// How the colour table looks to colour-blind players.
#include "data/color_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/surface.h"

namespace vantor {

namespace {

using matrix = double[3][3];

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
constexpr matrix normal_matrix = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
constexpr matrix protanopia_matrix = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr matrix deuteranopia_matrix = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr matrix tritanopia_matrix = {
    {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};

const matrix& matrix_of(vision v) {
    switch (v) {
        case vision::protanopia: return protanopia_matrix;
        case vision::deuteranopia: return deuteranopia_matrix;
        case vision::tritanopia: return tritanopia_matrix;
        default: return normal_matrix;
    }
}

// Undoes the sRGB curve for a channel of 0-255: 10 (0.0392) still falls on the straight piece near
// black, 11 (0.0431) on the power curve, and 255 gives 1.
double linear(unsigned channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The cube root of CIELAB, with a straight line near black where the root would be too steep. The
// pieces meet at t = (6/29)^3, where both give 6/29.
double lab_f(double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The angle in degrees from 0 up to 360, b before a as atan2 takes them. b = -1, a = 0 gives -90,
// returned as 270. A grey has no hue and gets 0, which the mean hue in ciede2000 relies on.
double hue(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

// Rises from 0 for a grey towards 1 for strong chroma, passing 0.707 at c = 25.
double seventh_ratio(double c) {
    const double c7 = std::pow(c, 7);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}

// What an entry is for, as the other-colours editor labels the missions.
struct mission_entry {
    int flat;
    const char* label;
};
// Flat entries 55 and 61 are left out because mission_color sends missions 5 and 11 to the entries
// of 4 and 10.
constexpr mission_entry mission_entries[] = {
    {50, "None"}, {51, "Move Fleet"}, {52, "Seek Home"}, {53, "Patrol a Sector"},
    {54, "Guard Starbase/World"}, {56, "Bombard a World"}, {57, "Invade a World"},
    {58, "Blitz a World"}, {59, "View a World"}, {60, "Scout Sector/System"},
    {62, "Colonize a World"}, {63, "Join another fleet"}, {64, "Rendezvous at a sector"},
    {65, "Salvage a fleet"},
};

constexpr const char* color_names[16] = {
    "black", "blue", "green", "cyan", "red", "magenta", "brown", "light grey", "dark grey",
    "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white"};

// A single entry: what it is for and the palette colour it draws with.
struct entry {
    std::string what;
    int color;
};

std::string described(const entry& e) {
    return e.what + " (" + std::to_string(e.color) + " " + color_names[e.color] + ")";
}

struct marker {
    int empire, first, second;
};

bool same_marker(const marker& a, const marker& b) { return a.first == b.first && a.second == b.second; }

std::string described(const marker& m) {
    return "empire " + std::to_string(m.empire) + " (first colour " + std::to_string(m.first) + " " +
           color_names[m.first] + ", second colour " + std::to_string(m.second) + " " +
           color_names[m.second] + ")";
}

// Colours are masked to their low four bits here, so table values 1 and 17 count as the same
// colour in every later comparison.
std::vector<marker> markers_of(const color_pairs& colors) {
    std::vector<marker> all;
    for (int p = 0; p < empire_pair_count; ++p)
        all.push_back({p + 1, drawn_color(colors[p][0]), drawn_color(colors[p][1])});
    return all;
}

// Compares entries under one vision and appends what looks alike to the caller's list, which must
// outlive the checker. The order of the calls is the order of the records.
class checker {
public:
    checker(vision v, std::vector<look_alike>& found) : v_(v), found_(found) {
        // The 16 palette colours are converted once, so each pair of entries afterwards costs only
        // one ciede2000 per colour compared.
        for (int i = 0; i < 16; ++i) lab_[i] = seen_as(palette_rgb[i], v);
    }

    // 0 for the same palette colour: the player gave both entries that colour.
    double difference(int a, int b) const { return a == b ? 0 : ciede2000(lab_[a], lab_[b]); }

    void markers(const color_pairs& colors) {
        const std::vector<marker> all = markers_of(colors);
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const marker& a = all[i];
                const marker& b = all[j];
                if (same_marker(a, b)) continue;  // reported once, for every vision
                // One edge that differs clearly is enough to tell two markers apart, so the larger
                // difference decides: 3 and 25 pass, 3 and 8 are reported with 8.
                const double d = std::max(difference(a.first, b.first), difference(a.second, b.second));
                if (d < look_alike_below) found_.push_back({v_, described(a), described(b), d});
            }
        }
    }

    void entries(const std::vector<entry>& all) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                // One colour used twice is no look-alike here; shared_colors reports it instead.
                if (all[i].color == all[j].color) continue;
                const double d = difference(all[i].color, all[j].color);
                if (d < look_alike_below) found_.push_back({v_, described(all[i]), described(all[j]), d});
            }
        }
    }

private:
    vision v_;
    std::vector<look_alike>& found_;
    lab_color lab_[16];
};

std::vector<entry> missions(const color_pairs& colors) {
    std::vector<entry> all;
    for (const mission_entry& m : mission_entries)
        all.push_back({std::string("mission \"") + m.label + "\"", drawn_color(flat_color(colors, m.flat))});
    return all;
}

std::vector<entry> bands(const color_pairs& colors) {
    std::vector<entry> all;
    // The label follows the band number: k = 0 is 30 and k = 12 is 150.
    for (int k = 0; k < band_count; ++k)
        all.push_back({"production band " + std::to_string(30 + 10 * k), drawn_color(band_color(colors, k))});
    return all;
}

// Every two empires with the very same marker.
void same_markers(const std::vector<marker>& all, std::vector<look_alike>& found) {
    // Each pair gets its own record, so three empires with one marker give three. The difference
    // is 0 and the vision normal, as the match does not depend on the vision.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (same_marker(all[i], all[j])) found.push_back({vision::normal, described(all[i]), described(all[j]), 0, true});
}

// The entries of one kind grouped by the colour they draw with, groups of two or more.
void shared_within(const std::vector<entry>& all, std::vector<shared_color>& found) {
    // Marks entries already put in an earlier group, so that a colour yields one record. With
    // colours 4, 7, 4, 4 the first entry gathers the third and fourth, which are then skipped, and
    // the lone 7 is dropped.
    std::vector<bool> taken(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (taken[i]) continue;
        shared_color group{all[i].color, {all[i].what}};
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (all[j].color == all[i].color) group.entries.push_back(all[j].what), taken[j] = true;
        if (group.entries.size() > 1) found.push_back(std::move(group));
    }
}

// The linear RGB of an sRGB colour as seen under v, clipped to [0, 1].
std::array<double, 3> simulated(unsigned rgb, vision v) {
    const double in[3] = {linear((rgb >> 16) & 0xFF), linear((rgb >> 8) & 0xFF), linear(rgb & 0xFF)};
    const matrix& m = matrix_of(v);
    std::array<double, 3> out;
    // The matrices can leave the range: under protanopia pure blue gives a red of -0.204868 and
    // pure green one of 1.052583. Clipping brings these to 0 and 1.
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    return out;
}

// The Y row of the RGB to XYZ matrix, shared by seen_as and contrast_on_black; white gives 1.
double luminance(const std::array<double, 3>& c) { return 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2]; }

}  // namespace

const char* vision_name(vision v) {
    switch (v) {
        case vision::protanopia: return "protanopia";
        case vision::deuteranopia: return "deuteranopia";
        case vision::tritanopia: return "tritanopia";
        default: return "normal vision";
    }
}

lab_color seen_as(unsigned rgb, vision v) {
    const std::array<double, 3> out = simulated(rgb, v);
    const double x = 0.4124564 * out[0] + 0.3575761 * out[1] + 0.1804375 * out[2];
    const double y = luminance(out);
    const double z = 0.0193339 * out[0] + 0.1191920 * out[1] + 0.9503041 * out[2];
    // Dividing by the D65 white point makes white come out with L near 100 and a and b near 0. Y
    // needs no division because its white is 1.
    const double fx = lab_f(x / 0.95047), fy = lab_f(y), fz = lab_f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The 0.05 is added to both luminances, black's being 0, so black gives 1 and white 1.05 / 0.05 =
// 21.
double contrast_on_black(unsigned rgb, vision v) { return (luminance(simulated(rgb, v)) + 0.05) / 0.05; }

bool told_apart(int first, int second) {
    struct apart_table {
        bool apart[16][16];
        apart_table() {
            for (int a = 0; a < 16; ++a)
                for (int b = 0; b < 16; ++b) {
                    // A pair stays apart only if no vision brings it below the limit. A colour
                    // against itself has difference 0, so the diagonal ends up false.
                    apart[a][b] = true;
                    for (vision v : dichromat_visions)
                        if (ciede2000(seen_as(palette_rgb[a], v), seen_as(palette_rgb[b], v)) < look_alike_below)
                            apart[a][b] = false;
                }
        }
    };
    // Built on the first call and kept, so later calls are plain lookups.
    static const apart_table table;
    return table.apart[first & 15][second & 15];
}

// Sharma, Wu and Dalal (2005) give the formula and its test data.
double ciede2000(const lab_color& first, const lab_color& second) {
    const double c_mean = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
    // Near grey g approaches 0.5 and stretches a by up to half; for strong chroma it goes to 0 and
    // leaves a almost as it was. Chroma and hue below are taken from the stretched a.
    const double g = 0.5 * (1 - seventh_ratio(c_mean));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double c1 = std::hypot(a1, first.b), c2 = std::hypot(a2, second.b);
    const double h1 = hue(first.b, a1), h2 = hue(second.b, a2);
    // If either colour has no chroma, a hue difference means nothing and is set to 0.
    const bool grey = c1 * c2 == 0;

    double dh = grey ? 0 : h2 - h1;
    // Takes the short way round the circle: hues 350 and 10 give -340, which becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    const double dl = second.L - first.L;
    const double dc = c2 - c1;
    const double dh_big = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));

    // With a grey among the two, the sum is already the right mean, since the grey's hue is 0 and
    // the other's remains.
    double h_mean = h1 + h2;
    if (!grey) {
        // The mean must lie on the shorter arc. Hues 10 and 300 are 290 apart with a sum of 310,
        // so the result is (310 + 360) / 2 = 335, not 155.
        if (std::abs(h1 - h2) <= 180) h_mean = (h1 + h2) / 2;
        else h_mean = (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
    }
    const double l_mean = (first.L + second.L) / 2;
    const double cp_mean = (c1 + c2) / 2;
    const double t = 1 - 0.17 * std::cos(radians(h_mean - 30)) + 0.24 * std::cos(radians(2 * h_mean)) +
                     0.32 * std::cos(radians(3 * h_mean + 6)) - 0.20 * std::cos(radians(4 * h_mean - 63));
    const double d_theta = 30 * std::exp(-std::pow((h_mean - 275) / 25, 2));
    // Couples the chroma and hue differences for blues: d_theta peaks at 30 when the mean hue is
    // 275 and fades quickly on both sides.
    const double r_t = -std::sin(radians(2 * d_theta)) * 2 * seventh_ratio(cp_mean);
    const double s_l = 1 + 0.015 * std::pow(l_mean - 50, 2) / std::sqrt(20 + std::pow(l_mean - 50, 2));
    const double s_c = 1 + 0.045 * cp_mean;
    const double s_h = 1 + 0.015 * cp_mean * t;
    const double l = dl / s_l, c = dc / s_c, h = dh_big / s_h;
    return std::sqrt(l * l + c * c + h * h + r_t * c * h);
}

// The mask also brings negative values into 0-15 (-1 gives 15), so the result can index
// color_names and lab_ directly.
int drawn_color(short value) { return value & 15; }

const char* color_name(int index) { return color_names[index & 15]; }

std::vector<look_alike> look_alike_entries(const color_pairs& colors) {
    std::vector<look_alike> found;
    // Identical markers are recorded once, before the loop; the checker skips them, or they would
    // return under each vision.
    same_markers(markers_of(colors), found);
    for (vision v : dichromat_visions) {
        checker check(v, found);
        check.markers(colors);
        check.entries(missions(colors));
        check.entries(bands(colors));
    }
    return found;
}

std::vector<shared_color> shared_colors(const color_pairs& colors) {
    std::vector<shared_color> found;
    // Missions and bands are grouped separately, so a mission and a band with the same colour make
    // no record.
    shared_within(missions(colors), found);
    shared_within(bands(colors), found);
    return found;
}

}  // namespace vantor
