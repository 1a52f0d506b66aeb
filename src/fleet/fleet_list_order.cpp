// The fleet list's paging and its orders of the fleet table: pure functions on the
// table, so the list's loop only decides when they run.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "fleet/fleet_list.h"

namespace vantor {

namespace {

// Ascending, so a stable sort keeps fleets with equal keys in their old order.
bool by_id(const node& a, const node& b) { return a.number < b.number; }
bool by_location(const node& a, const node& b) {
    if (a.xloc != b.xloc) return a.xloc < b.xloc;
    return a.yloc < b.yloc;
}
// The travel time before yend: of fleets bound for one column, the first to arrive leads.
bool by_destination(const node& a, const node& b) {
    if (a.xend != b.xend) return a.xend < b.xend;
    if (a.time != b.time) return a.time < b.time;
    return a.yend < b.yend;
}
bool by_mission(const node& a, const node& b) {
    if (a.mission != b.mission) return a.mission < b.mission;
    return a.time < b.time;
}
bool by_range(const node& a, const node& b) { return a.range < b.range; }

using order = bool (*)(const node&, const node&);

order order_of(sort_key key) {
    switch (key) {
        case sort_key::id: return by_id;
        case sort_key::location: return by_location;
        case sort_key::destination: return by_destination;
        case sort_key::mission: return by_mission;
        case sort_key::range: break;
    }
    return by_range;
}

}  // namespace

bool is_used(const fleet_table& fleet, int k) { return k >= 0 && k < fleet_count(fleet); }

int page_down_top(const fleet_table& fleet, int top) {
    constexpr int last_top = max_fleets - rows_per_page;  // 470: the page that ends with record 499
    if (top >= last_top) return top;
    for (int steps = 0; steps < rows_per_page - 1 && is_used(fleet, top + rows_per_page); ++steps) ++top;
    return top;
}

int page_up_top(int top) { return std::max(0, top - rows_per_page); }

void sort_fleets(fleet_table& fleet, sort_key key) {
    const auto used = used_fleets(fleet);
    std::stable_sort(used.begin(), used.end(), order_of(key));
}

short fleet_range(short ox, short oy, const node& f) {
    // In int, so no coordinates from a damaged listing can overflow the squares.
    const long dx = std::labs(long(ox) - f.xloc), dy = std::labs(long(oy) - f.yloc);
    long range = 0;
    if (dx == 0) range = dy;
    else if (dy == 0) range = dx;
    else range = long(std::sqrt(double(dx * dx + dy * dy)));
    return short(std::min(range, long(SHRT_MAX)));
}

bool sort_by_range_from(fleet_table& fleet, const pick_result& origin) {
    if (origin.status != pick_status::chosen) return false;
    for (node& f : used_fleets(fleet)) f.range = fleet_range(origin.mx, origin.my, f);
    sort_fleets(fleet, sort_key::range);
    return true;
}

}  // namespace vantor
