// The words shown for each mission code, in the fleet review and in the fleet list.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "data/missions.h"

namespace vantor {
namespace {

// The last two digits decide before the last one does. 11, 12 and 13 take "th" although they end
// in 1, 2 and 3, and so do 111 and 1012, while 21 and 101 go by their last digit. The sign does
// not count: -1 takes "st" as 1 does, and -12 takes "th".
TEST(OrdinalSuffix, EnglishElevenToThirteenInTheLastTwoDigitsTakeTh) {
    struct row {
        int n;
        const char* suffix;
    };
    const row rows[] = {
        {0, "th"},   {1, "st"},   {2, "nd"},   {3, "rd"},   {4, "th"},   {5, "th"},   {9, "th"},
        {10, "th"},  {11, "th"},  {12, "th"},  {13, "th"},  {14, "th"},  {20, "th"},  {21, "st"},
        {22, "nd"},  {23, "rd"},  {24, "th"},  {31, "st"},  {100, "th"}, {101, "st"}, {102, "nd"},
        {103, "rd"}, {111, "th"}, {112, "th"}, {113, "th"}, {121, "st"}, {211, "th"}, {1000, "th"},
        {1012, "th"}, {-1, "st"}, {-12, "th"},
    };
    // The suffix is a C string, so it is compared by its characters; comparing the pointers would
    // depend on where the literals are stored.
    for (const row& r : rows) EXPECT_STREQ(ordinal_suffix(r.n), r.suffix) << r.n;
}

// Both functions get the number 7 for every code, so a code that should ignore it fails here if it
// slips into the text. Spacing counts as well: code 0 has two spaces after its semicolon and code
// 2 has none before its bracket. The review texts of codes 1 to 15 stop at the open bracket.
TEST(MissionWords, EveryCode) {
    struct row {
        int mission;
        const char* review;
        const char* short_name;
    };
    // The number 7 appears only where the code carries one (4 and 13).
    const row rows[] = {
        {0, "No standing orders;  Travel Time: None", "None"},
        {1, "Move to System (", "Move"},
        {2, "Seek friendly world in System(", "Seek Home"},
        {3, "Patrol Sector (", "Patrol sector"},
        {4, "Guard Starbase 7 now in System (", "Guard Star 7"},
        {5, "Guard/blockade world in System (", "Guard World"},
        {6, "Bombard world in System (", "Bombard"},
        {7, "Invade world in System (", "Invade"},
        {8, "Blitz world in System (", "Blitz"},
        {9, "View world in System (", "View a world"},
        {10, "Scout Sector (", "Scout Sector"},
        {11, "Scout System (", "Scout World"},
        {12, "Colonize world in System (", "Colonize"},
        {13, "Join 7th Fleet now in Sector (", "Join Fleet 7"},
        {14, "Rendezvous at Sector (", "Rendezvous"},
        {15, "SALVAGE Fleet at System (", "Salvage"},
    };
    // One row for each of the codes 0 to 15; a dropped or doubled row stops the build.
    static_assert(std::size(rows) == 16);
    for (const row& r : rows) {
        EXPECT_EQ(mission_review_text(r.mission, 7), r.review) << "mission " << r.mission;
        EXPECT_EQ(mission_short_name(r.mission, 7), r.short_name) << "mission " << r.mission;
    }
}

// The review text of code 13 turns the number into an ordinal while the short name keeps it plain:
// 22 gives "22nd Fleet" and "Join Fleet 22". Code 4 uses the plain number in both, and 0 is
// printed like any other.
TEST(MissionWords, TheNumberOfGuardStarbaseAndJoin) {
    struct row {
        int mission, number;
        const char* review;
        const char* short_name;
    };
    const row rows[] = {
        {4, 1, "Guard Starbase 1 now in System (", "Guard Star 1"},
        {4, 25, "Guard Starbase 25 now in System (", "Guard Star 25"},
        {4, 0, "Guard Starbase 0 now in System (", "Guard Star 0"},
        {13, 1, "Join 1st Fleet now in Sector (", "Join Fleet 1"},
        {13, 2, "Join 2nd Fleet now in Sector (", "Join Fleet 2"},
        {13, 3, "Join 3rd Fleet now in Sector (", "Join Fleet 3"},
        {13, 4, "Join 4th Fleet now in Sector (", "Join Fleet 4"},
        {13, 11, "Join 11th Fleet now in Sector (", "Join Fleet 11"},
        {13, 12, "Join 12th Fleet now in Sector (", "Join Fleet 12"},
        {13, 13, "Join 13th Fleet now in Sector (", "Join Fleet 13"},
        {13, 21, "Join 21st Fleet now in Sector (", "Join Fleet 21"},
        {13, 22, "Join 22nd Fleet now in Sector (", "Join Fleet 22"},
        {13, 23, "Join 23rd Fleet now in Sector (", "Join Fleet 23"},
        {13, 101, "Join 101st Fleet now in Sector (", "Join Fleet 101"},
        {13, 111, "Join 111th Fleet now in Sector (", "Join Fleet 111"},
        {13, 112, "Join 112th Fleet now in Sector (", "Join Fleet 112"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(mission_review_text(r.mission, r.number), r.review) << r.mission << " " << r.number;
        EXPECT_EQ(mission_short_name(r.mission, r.number), r.short_name) << r.mission << " " << r.number;
    }
}

// A code outside 0 to 15 takes the review text of code 15, up to both ends of the 16-bit range.
// Nothing is laid down here for the short name of such a code.
TEST(MissionWords, OtherCodesReviewAsSalvage) {
    for (int m : {16, 17, 99, -1, -32768, 32767})
        EXPECT_EQ(mission_review_text(m, 7), "SALVAGE Fleet at System (") << "mission " << m;
}

}  // namespace
}  // namespace vantor
