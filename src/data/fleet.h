#pragma once
// The fleet record and the fleet table loaded from the FLEETS section of empire.txt.
#include <span>
#include <string>

namespace vantor {

class turn_file;

// One fleet of the FLEETS section: the original program's record, named `node` there.
struct node {
    short number, loc, xloc, yloc, speed, max_speed, ROE;
    short BB, CA, DD, AR, TT, SC, ET;
    short mission, j_fleet, starbase, xend, yend, time, range;
};

constexpr int max_fleets = 500;
using fleet_table = node[max_fleets];

// The used records: from record 0 up to the first whose number is 0, at most 500 (or
// as many as another array holds, as the turn model's). Every loop over the fleets
// takes these; an all-zero record is never a fleet, even the first.
int fleet_count(std::span<const node> fleet);
inline std::span<node> used_fleets(fleet_table& fleet) { return {fleet, std::size_t(fleet_count(fleet))}; }
inline std::span<const node> used_fleets(const fleet_table& fleet) {
    return {fleet, std::size_t(fleet_count(fleet))};
}

// Fills the table from empire.txt; false, with the table all zeros, when the file
// cannot be opened (start-up makes that its fatal error). Fleets beyond the 500th are
// not loaded; say_fleets_dropped says how many.
bool load_array(fleet_table& fleet);

// The one line on standard error that `dropped` fleets after the 500th of an empire.txt
// were not loaded, said once a run for each file however often it is read: `name` is
// how the line names the file, `path` where it is. Nothing when none were dropped.
void say_fleets_dropped(const std::string& name, const std::string& path, int dropped);

// What read_fleets did: fleets stored (records 0 to loaded - 1) and complete entries
// beyond the 500th that were dropped.
struct fleet_load {
    int loaded = 0;
    int dropped = 0;
};

// The steps of load_array on an open file (the turn model, tests and fuzzing): the
// table (500 records, or as many as it holds) is zeroed, then filled from the FLEETS section. An entry that the end of the file cuts before its
// closing rule line is not kept; every fleet before it is.
fleet_load read_fleets(turn_file& file, std::span<node> fleet);

}  // namespace vantor
