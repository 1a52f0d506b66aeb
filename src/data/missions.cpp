/*
 * Turns a mission code into wording through one table indexed by the code: a long text for review
 * and a short name. Both functions fetch their row by words_for and add the number only for guard
 * starbase and join; for other codes the number is ignored.
 */
#include "data/missions.h"

#include <cstdlib>

namespace vantor {

namespace {

// Where a code carries a number (4 and 13), the text goes on after it.
struct mission_words {
    const char* review;
    const char* review_after_number;
    const char* short_name;
};

constexpr mission_words words[] = {
    {"No standing orders;  Travel Time: None", nullptr, "None"},
    {"Move to System (", nullptr, "Move"},
    {"Seek friendly world in System(", nullptr, "Seek Home"},
    {"Patrol Sector (", nullptr, "Patrol sector"},
    {"Guard Starbase ", " now in System (", "Guard Star "},
    {"Guard/blockade world in System (", nullptr, "Guard World"},
    {"Bombard world in System (", nullptr, "Bombard"},
    {"Invade world in System (", nullptr, "Invade"},
    {"Blitz world in System (", nullptr, "Blitz"},
    {"View world in System (", nullptr, "View a world"},
    {"Scout Sector (", nullptr, "Scout Sector"},
    {"Scout System (", nullptr, "Scout World"},
    {"Colonize world in System (", nullptr, "Colonize"},
    {"Join ", " Fleet now in Sector (", "Join Fleet "},
    {"Rendezvous at Sector (", nullptr, "Rendezvous"},
    {"SALVAGE Fleet at System (", nullptr, "Salvage"},
};
// Ties the table to the codes: a row missing or added would shift the wording or let words_for
// index past the end.
static_assert(std::size(words) == mission_salvage + 1);

// A code outside the table, such as -1 or 16, gets the last row, the salvage wording.
const mission_words& words_for(int mission) {
    return mission >= 0 && mission <= mission_salvage ? words[mission] : words[mission_salvage];
}

}  // namespace

const char* ordinal_suffix(int n) {
    const int last_two = std::abs(n) % 100;
    // 11 to 13 must be caught before the last digit is looked at: 111 gives 11 and "th", while 21
    // goes on to 1 and "st".
    if (last_two >= 11 && last_two <= 13) return "th";
    switch (last_two % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

// Mission 13 with number 7 gives "Join 7th Fleet now in Sector (". Only the two numbered rows may
// use review_after_number, which is null in the others.
std::string mission_review_text(int mission, int number) {
    const mission_words& w = words_for(mission);
    if (mission == mission_guard_starbase) return w.review + std::to_string(number) + w.review_after_number;
    if (mission == mission_join)
        return w.review + std::to_string(number) + ordinal_suffix(number) + w.review_after_number;
    return w.review;
}

std::string mission_short_name(int mission, int number) {
    const mission_words& w = words_for(mission);
    if (mission == mission_guard_starbase || mission == mission_join) return w.short_name + std::to_string(number);
    return w.short_name;
}

}  // namespace vantor
