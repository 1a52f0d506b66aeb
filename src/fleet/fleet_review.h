#pragma once
// "Review a fleet", one pass: pick a fleet mark, read every fleet of that cell in the
// details panel.
#include <string>

#include "data/colors.h"
#include "data/fleet.h"

namespace vantor {

// Always 1.
int find_fleets(const color_pairs& colors, const fleet_table& fleet);

// The three lines the panel shows for a fleet, each cut at 79 characters:
// "12th Fleet;  Solar System at  (12,34);  Speed: 3;  Maximum Speed: 5;  ROE: 2"
std::string fleet_identity_line(const node& f);
// "  Contents:  BB=1  CA=2  ": every count that is not 0, transports before armies.
std::string fleet_contents_line(const node& f);
// "  Join 3rd Fleet now in Sector (4,17);  Travel Time: 2 years"
std::string fleet_orders_line(const node& f);

// The longest line the panel's 80-character buffer holds.
constexpr std::size_t review_line_length = 79;

}  // namespace vantor
