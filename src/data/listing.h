#pragma once
// The sections of the empire listing, empire.txt. The listing comes in one of two
// styles: dash style, where rule lines begin with '-' and a section opens with a
// title such as "* FLEETS *", and box style, where rule lines begin with the
// code-page-437 line 0xC4 and a section opens with a banner of block letters whose
// first line tells the section. Each reader finds its own section from the top of
// the file with these pieces and keeps its own walk of what follows.
#include <cstddef>

namespace vantor {

class turn_file;

enum class listing_style { dash, box };

constexpr int box_rule = 0xC4;   // first character of a rule line in box style
constexpr int box_block = 0xDB;  // first character of a banner line

enum listing_section { fleets_section, starbases_section, profile_section, planets_section,
                       listing_section_count };

// How a section's first line begins, in each style; only so many characters are compared.
struct section_heading {
    const char* title;  // dash style
    std::size_t title_size;
    const char* banner;  // box style: the banner's top row
    std::size_t banner_size;
};
extern const section_heading section_headings[listing_section_count];

// The line that opens the table of the other empires, in both styles.
constexpr char other_empires_note[] = "NOTE: Previous Year's Information is Parenthesized.";

// A line whose first character is 0xC4 or '-'.
bool is_rule_line(const char* line);
// Whether the line's first n characters are these; a shorter line never matches.
bool begins_with(const char* line, const char* text, std::size_t n);
// Whether the line begins the section's title or banner in that style.
bool is_section_heading(const char* line, listing_section section, listing_style style);

// Every search below reads whole lines and is false when the file ends first.

// The style by the first rule line (the fleet and starbase readers); it is read.
bool read_style_by_rule_line(turn_file& file, listing_style& style);
// The style by the first line that begins with '*' or 0xDB (the profile and the
// planet list); it is read, and never itself taken as a section's heading.
bool read_style_by_heading_line(turn_file& file, listing_style& style);
// Lines up to and including the section's title or banner.
bool find_section(turn_file& file, listing_section section, listing_style style);
// Lines up to and including one whose first n characters are these.
bool find_line_beginning(turn_file& file, const char* text, std::size_t n);
// Lines up to and including the next rule line.
bool skip_to_rule_line(turn_file& file);

}  // namespace vantor
