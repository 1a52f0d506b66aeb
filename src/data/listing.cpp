/*
 * Finds places in an open listing by reading whole lines until one begins with the wanted bytes.
 * The style searches tell dash from box, and that answer selects the title or the banner that
 * find_section compares. The only state carried between calls is the file's read position: the
 * matching line is consumed, so the next call starts on the line after it, and a failed search has
 * used up the rest of the file. Callers must therefore take the style first, then the section,
 * then what lies inside it.
 */
#include "data/listing.h"

#include <cstring>

#include "data/turn_file.h"

namespace vantor {

namespace {

// The top rows of the banners, in block letters of code page 437.
constexpr char fleets_banner[] =
    "\xDB\xDF\xDF\x20\xDB\x20\x20\x20\xDB\xDF\xDF\x20\xDB\xDF\xDF\x20"
    "\xDF\xDF\xDB\xDF\xDF\x20\xDB\xDF\xDF";
constexpr char starbases_banner[] =
    "\xDB\xDF\xDF\x20\xDF\xDF\xDB\xDF\xDF\x20\xDB\xDF\xDF\xDB\x20\xDB"
    "\xDF\xDF\xDB\x20\xDB\xDF\xDF\xDC\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF"
    "\xDF\x20\xDB\xDF\xDF\x20\xDB\xDF\xDF";
constexpr char profile_banner[] =
    "\xDB\x20\x20\xDB\x20\xDB\xDF\xDF\xDB\x20\xDB\x20\x20\xDB\x20\xDB"
    "\xDF\xDF\xDB\x20\x20\x20\x20\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF"
    "\xDB\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\x20\xDB\x20\xDB\x20\x20"
    "\x20\xDB\xDF\xDF";
constexpr char planets_banner[] =
    "\xDB\xDF\xDF\xDB\x20\xDB\x20\x20\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF"
    "\xDF\xDB\x20\xDB\xDF\xDF\x20\xDF\xDF\xDB\xDF\xDF\x20\xDB\xDF\xDF";
// The sizes leave out the closing NUL. A byte lost or added in the escapes above would make a
// heading that never matches, so it stops the build instead.
static_assert(sizeof fleets_banner - 1 == 25 && sizeof starbases_banner - 1 == 41 &&
              sizeof profile_banner - 1 == 52 && sizeof planets_banner - 1 == 32);

template <std::size_t T, std::size_t B>
constexpr section_heading heading(const char (&title)[T], const char (&banner)[B]) {
    return {title, T - 1, banner, B - 1};
}

// Where char is signed, 0xC4 and 0xDB read as negative numbers and would never equal box_rule or
// box_block; the cast keeps them in 0-255.
int first_byte(const char* line) { return static_cast<unsigned char>(line[0]); }

}  // namespace

// In the order of listing_section.
const section_heading section_headings[listing_section_count] = {
    heading("* FLEETS *", fleets_banner),
    heading("* STARBASES *", starbases_banner),
    heading("* YOUR PROFILE *", profile_banner),
    heading("* PLANETS *", planets_banner),
};

bool is_rule_line(const char* line) { return first_byte(line) == box_rule || line[0] == '-'; }

// The length test comes first because the buffer past a short line's NUL may hold bytes of an
// earlier line, which memcmp would otherwise compare.
bool begins_with(const char* line, const char* text, std::size_t n) {
    return std::strlen(line) >= n && std::memcmp(line, text, n) == 0;
}

bool is_section_heading(const char* line, listing_section section, listing_style style) {
    const section_heading& h = section_headings[section];
    return style == listing_style::dash ? begins_with(line, h.title, h.title_size)
                                        : begins_with(line, h.banner, h.banner_size);
}

bool read_style_by_rule_line(turn_file& file, listing_style& style) {
    char line[line_size];
    while (file.read_line(line, line_size))
        if (is_rule_line(line)) {
            // is_rule_line accepts only '-' and 0xC4, so a line not starting with '-' is box
            // style.
            style = line[0] == '-' ? listing_style::dash : listing_style::box;
            return true;
        }
    return false;
}

bool read_style_by_heading_line(turn_file& file, listing_style& style) {
    char line[line_size];
    while (file.read_line(line, line_size))
        if (line[0] == '*' || first_byte(line) == box_block) {
            style = line[0] == '*' ? listing_style::dash : listing_style::box;
            return true;
        }
    return false;
}

bool find_section(turn_file& file, listing_section section, listing_style style) {
    char line[line_size];
    while (file.read_line(line, line_size))
        if (is_section_heading(line, section, style)) return true;
    return false;
}

bool find_line_beginning(turn_file& file, const char* text, std::size_t n) {
    char line[line_size];
    while (file.read_line(line, line_size))
        if (begins_with(line, text, n)) return true;
    return false;
}

bool skip_to_rule_line(turn_file& file) {
    char line[line_size];
    while (file.read_line(line, line_size))
        if (is_rule_line(line)) return true;
    return false;
}

}  // namespace vantor
