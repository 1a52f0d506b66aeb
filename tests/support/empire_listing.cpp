/*
 * Builds the text of an empire listing from small pieces: rules, banners and fleet entries, each
 * ending in CR LF so that they can simply be joined. make_listing puts them in order and records
 * where each fleet's closing rule begins.
 */
#include "support/empire_listing.h"

namespace vantor::test {

std::string listing_rule(listing_style s) {
    return std::string(40, s == listing_style::dash ? '-' : '\xC4') + crlf;
}

std::string section_banner(listing_style s, const std::string& name) {
    if (s == listing_style::dash) return "* " + name + " *" + crlf;
    if (name == "FLEETS")
        return "\xDB\xDF\xDF\x20\xDB\x20\x20\x20\xDB\xDF\xDF\x20\xDB\xDF\xDF\x20\xDF\xDF\xDB\xDF\xDF\x20\xDB\xDF\xDF" + crlf +
               "\xDB\xDF\x20\x20\xDB\x20\x20\x20\xDB\xDF\x20\x20\xDB\xDF\x20\x20\x20\x20\xDB\x20\x20\x20\xDF\xDF\xDB" + crlf +
               "\xDF\x20\x20\x20\xDF\xDF\xDF\x20\xDF\xDF\xDF\x20\xDF\xDF\xDF\x20\x20\x20\xDF\x20\x20\x20\xDF\xDF\xDF" + crlf;
    // Any other section: a row of blocks of its own (STARBASES, PROFILE, ...).
    std::string rows;
    for (int r = 0; r < 3; ++r) {
        std::string row = "\xDB";
        // The parity of letter plus row picks the block, so a letter's pattern alternates from row
        // to row: S is 83, odd in row 0 and even in row 1. Each letter takes three bytes.
        for (char c : name) row += (c + r) % 2 ? "\xDF\xDF\x20" : "\xDB\xDC\x20";
        rows += row + crlf;
    }
    return rows;
}

std::string ordinal(int n) {
    const int tens = n % 100, ones = n % 10;
    // The teens are tested first, on the last two digits: 111 gives 11 and so "th", while 21 falls
    // through to its last digit and gets "st".
    const char* suffix = (tens >= 11 && tens <= 13) ? "th" : ones == 1 ? "st" : ones == 2 ? "nd" : ones == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

std::string fleet_entry_text(const fleet_entry& e) {
    return ordinal(e.number) + " Fleet  " + (e.at_system ? "Solar System at (" : "Sector (") + std::to_string(e.x) + "," +
           std::to_string(e.y) + ")  Speed: " + std::to_string(e.speed) + "  Max Speed: " + std::to_string(e.max_speed) +
           "  ROE: " + std::to_string(e.roe) + crlf + "  Contents:  " + e.ships + crlf + "  " + e.mission + crlf;
}

empire_listing make_listing(listing_style s, const std::vector<fleet_entry>& entries, bool fleets_last) {
    empire_listing l;
    l.text = section_banner(s, "PROFILE") + listing_rule(s) + "Empire: Zorgons   Number: 7" + crlf + "Tech level: 12" +
             crlf + listing_rule(s) + crlf + section_banner(s, "FLEETS") + listing_rule(s);
    for (const fleet_entry& e : entries) {
        l.text += fleet_entry_text(e);
        // Taken before the rule is appended, so the size is the offset of the rule's first byte.
        // With fleets_last, the final offset plus 42 (40 bars and CR LF) is the length of the
        // text.
        l.closing_rules.push_back(l.text.size());
        l.text += listing_rule(s);
    }
    if (!fleets_last)
        l.text += crlf + section_banner(s, "STARBASES") + listing_rule(s) + "1st Starbase  Solar System at (3,4)" + crlf +
                  listing_rule(s) + section_banner(s, "OTHER EMPIRES") + listing_rule(s) + " 2  Vorlons   3 planets" + crlf;
    return l;
}

}  // namespace vantor::test
