#pragma once
// An empire.txt as the game writes it, in either of its two styles: sections under
// banners, set apart by rule lines, CR LF line ends. The FLEETS section holds the
// entries given; profile, STARBASES and OTHER EMPIRES are fixed filler.
#include <string>
#include <vector>

namespace vantor::test {

enum class listing_style { dash, box };

inline const std::string crlf = "\r\n";

// A rule line of 40 dashes, or of 40 box-drawing bars.
std::string listing_rule(listing_style s);

// A section's banner: "* NAME *" in the dash style; three rows of block letters in
// the box style, where only the first row of FLEETS is fixed (25 bytes).
std::string section_banner(listing_style s, const std::string& name);

// 1st, 2nd, 3rd, 4th, ..., 11th, 12th, 13th, 21st, ...
std::string ordinal(int n);

struct fleet_entry {
    int number = 1;
    bool at_system = true;
    int x = 3, y = 4, speed = 2, max_speed = 4, roe = 5;
    std::string ships = "BB=1  CA=2";
    std::string mission = "No standing orders;  Travel Time: None";
};

// The three lines of one fleet: where and how fast, its contents, its mission.
std::string fleet_entry_text(const fleet_entry& e);

struct empire_listing {
    std::string text;
    std::vector<std::size_t> closing_rules;  // offset of the first byte of each entry's closing rule
};

// A whole empire.txt: profile, FLEETS with the entries, then STARBASES and OTHER
// EMPIRES unless the fleets come last.
empire_listing make_listing(listing_style s, const std::vector<fleet_entry>& entries, bool fleets_last = false);

}  // namespace vantor::test
